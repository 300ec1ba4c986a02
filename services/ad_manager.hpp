#pragma once
// The ad layer's scene objects: ADManager holds the ad placeholders, the no-video notice and the health-advice
// window, shown for 1.5 s once per run; NoAdsCanvas is a persistent no-ads notice shown for 2.5 s.
#include <any>
#include <functional>
#include <span>

#include "engine/core/behaviour.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/device/client_events.hpp"
#include "services/services_statics.hpp"

class ADManager : public eng::Behaviour, public eng::ClientEventListener {
 public:
  // The last started one.
  inline static eng::Ref<ADManager>& Instance = eng::detail::ModuleState<ServicesStatics>().adManager;
  // 1 once the health-advice window was shown in this run.
  inline static int& Index = eng::detail::ModuleState<ServicesStatics>().healthShown;

  eng::Ref<eng::SceneObject> banner;
  eng::Ref<eng::SceneObject> inter;
  eng::Ref<eng::SceneObject> video;
  eng::Ref<eng::SceneObject> bigNative;
  eng::Ref<eng::SceneObject> hidenVideo;
  eng::Ref<eng::SceneObject> NoVideoAdv;
  eng::Ref<eng::SceneObject> HealthWindows;
  bool IsonHealth = false;

  static void Reflect(eng::ClassBuilder<ADManager> b) {
    b.Method("HealthWindowsClose", &ADManager::HealthWindowsClose);
  }

  void OnStart() override;
  void OnDestroyed() override;
  // Kinds 1 to 7: show banner, hide banner, then show interstitial, video, big native, hidden video and the
  // no-video notice, each on its placeholder.
  void OnClientEvent(int kind, std::span<const std::any> args) override;
  void HealthWindowsClose();
};

class NoAdsCanvas : public eng::Behaviour {
 public:
  // The last created one, or null.
  static eng::Ref<NoAdsCanvas> Instance() { return instance; }

  eng::Ref<eng::SceneObject> noAdsPanel;

  void OnCreate() override;
  void ShowNoAds();
  // Waits duration seconds of game time, then runs delayCall when there is one.
  static eng::Sequence DelayToCall(float duration, std::function<void()> delayCall);

 private:
  inline static eng::Ref<NoAdsCanvas>& instance = eng::detail::ModuleState<ServicesStatics>().noAdsCanvas;
};
