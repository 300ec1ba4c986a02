#pragma once
// The environment manager beside the level builder.
#include "toolkit/scene/singleton.hpp"

class Es : public Singleton<Es> {
 public:
  // Nothing to prepare.
  void Init() {}
};
