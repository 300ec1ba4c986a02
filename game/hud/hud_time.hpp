#pragma once
// The countdown text: whole seconds as "mm:ss".
#include "engine/ui/text.hpp"
#include "toolkit/scene/mb.hpp"

class HudTime : public Mb {
 public:
  eng::Ref<eng::Text> txt;

  void Data(float data);
};
