#pragma once
// Logs in at the first start (and then survives scene loads), and may show a splash and a banner; its hooks
// log the SDK's account results and keep the login flag.
#include "engine/core/behaviour.hpp"

class FirstIn : public eng::Behaviour {
 public:
  bool ShowSplashOnStart = false;
  bool ShowBannerOnStart = false;

  void OnCreate() override;
  void OnStart() override;
};
