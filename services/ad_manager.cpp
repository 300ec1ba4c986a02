/*
 * Switches the ad layer's scene objects on and off. ADManager listens for client events from its
 * start until it is destroyed and turns each kind into one object's visibility; NoAdsCanvas shows
 * its panel and hides it again from a timed sequence.
 */
#include "services/ad_manager.hpp"

#include "engine/core/wait.hpp"

namespace {

constexpr int firstKind = 1;
constexpr int lastKind = 7;

// A reference that is not present is skipped, so a scene need not fill every placeholder.
void Show(const eng::Ref<eng::SceneObject>& go, bool active) {
  if (go.Present()) go->SetActive(active);
}

}  // namespace

void ADManager::OnStart() {
  const auto self = eng::Ref<ADManager>::FromThis(this);
  Instance = self;
  // Index lives in the module state, so a second ADManager started in the same run finds 1 and
  // skips the window.
  if (IsonHealth && Index == 0) {
    Index = 1;
    Show(HealthWindows, true);
    // The name must match the one bound in Reflect.
    Invoke("HealthWindowsClose", 1.5f);
  }
  for (int kind = firstKind; kind <= lastKind; ++kind) eng::ClientEvents::Register(kind, self);
}

void ADManager::OnDestroyed() {
  const auto self = eng::Ref<ADManager>::FromThis(this);
  for (int kind = firstKind; kind <= lastKind; ++kind) eng::ClientEvents::Unregister(kind, self);
}

void ADManager::OnClientEvent(int kind, std::span<const std::any>) {
  switch (kind) {
    case 1:
      Show(banner, true);
      break;
    case 2:
      Show(banner, false);
      break;
    case 3:
      Show(inter, true);
      break;
    case 4:
      Show(video, true);
      break;
    case 5:
      Show(bigNative, true);
      break;
    case 6:
      Show(hidenVideo, true);
      break;
    case 7:
      Show(NoVideoAdv, true);
      break;
    default:
      break;
  }
}

void ADManager::HealthWindowsClose() { Show(HealthWindows, false); }

void NoAdsCanvas::OnCreate() {
  instance = eng::Ref<NoAdsCanvas>::FromThis(this);
  GetSceneObject()->DontDestroyOnLoad();
}

void NoAdsCanvas::ShowNoAds() {
  Show(noAdsPanel, true);
  // Captures the panel's handle, not this; Show checks it again after the wait.
  StartSequence(DelayToCall(2.5f, [panel = noAdsPanel] { Show(panel, false); }));
}

eng::Sequence NoAdsCanvas::DelayToCall(float duration, std::function<void()> delayCall) {
  co_await eng::Wait::Seconds(duration);
  if (delayCall) delayCall();
}
