/*
 * Carries the game's requests to the channel SDK through one persistent object. A video request
 * first sets the result hook, then checks that a video is ready, marks it as awaited and shows it;
 * with none ready the hook is dropped, so it cannot answer a later video. Interstitials wait in a
 * sequence of this object, and the no-video notice is switched on and off through ADManager.
 */
#include "services/sdk_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/wait.hpp"
#include "engine/device/channel_sdk.hpp"
#include "engine/input/input.hpp"
#include "services/ad_manager.hpp"

namespace {

// Looked up at each call instead of being kept, so requests go to whichever SDK is current.
eng::ChannelSdk& Sdk() { return eng::ChannelSdk::Current(); }

constexpr int returnToGame = 0;

}  // namespace

eng::Ref<SDKManager> SDKManager::Instance() {
  if (!_instance.Present()) {
    auto object = eng::SceneObject::Create(u"SDKManager");
    // Stored before Ready is called, so a call to Instance() from there on gets this object
    // instead of making a second one.
    _instance = object->AddComponent<SDKManager>();
    eng::ChannelReceiver::Ready();
    object->DontDestroyOnLoad();
  }
  return _instance;
}

void SDKManager::OnStart() { eng::ClientEvents::Register(returnToGame, eng::Ref<SDKManager>::FromThis(this)); }

void SDKManager::OnFrame() {
  // On other platforms these keys do not leave the game.
  if (eng::Platform::Id() != eng::PlatformId::Android) return;
  const eng::Input& input = eng::Input::Global();
  if (input.KeyDown(eng::Key::Escape)) Exit();
  if (input.KeyDown(eng::Key::Home)) Exit();
}

void SDKManager::OnDestroyed() {
  eng::ClientEvents::Unregister(returnToGame, eng::Ref<SDKManager>::FromThis(this));
}

void SDKManager::OnClientEvent(int, std::span<const std::any>) {}

void SDKManager::Exit() { Sdk().Exit(); }

void SDKManager::Login() {
  if (!eng::ChannelReceiver::IsLogin()) Sdk().Login();
}

void SDKManager::ShowSplash() { Sdk().ShowSplash(); }

void SDKManager::ShowBanner(const eng::String& msg) { Sdk().ShowBanner(msg); }

void SDKManager::HidenBanner() { Sdk().HideBanner(); }

void SDKManager::ShowBigNative() {
  // With none ready nothing is shown, and the caller is not told.
  if (Sdk().IsBigNativeReady()) Sdk().ShowBigNative();
}

void SDKManager::HideBig() { Sdk().HideBigNative(); }

bool SDKManager::IsInterFlag() { return Sdk().IsInterReady(); }

void SDKManager::ShowInters(float delayDuration) { StartSequence(IntersCor(delayDuration)); }

eng::Sequence SDKManager::IntersCor(float delayDuration) {
  co_await eng::Wait::RealSeconds(delayDuration);
  // Checked after the wait, since availability may change during the delay.
  if (IsInterFlag()) Sdk().ShowInter();
}

bool SDKManager::IsVideoFlag() { return Sdk().IsVideoReady(); }

void SDKManager::ShowReward() {
  if (IsVideoFlag()) {
    eng::ClientEvents::Dispatch(returnToGame);
    // Comes before ShowVideo, so that a result arriving during that call finds the receiver
    // waiting.
    eng::ChannelReceiver::AwaitVideo();
    Sdk().ShowVideo();
    return;
  }
  eng::ChannelReceiver::DropVideoHook();
  const auto ads = ADManager::Instance;
  // A scene without an ADManager has no notice to show, so the log is the only sign that the
  // request failed.
  if (!ads.Present()) {
    eng::Log::Warning(u"no rewarded video, and no ADManager in the scene to say so");
    return;
  }
  if (ads->NoVideoAdv.Present()) ads->NoVideoAdv->SetActive(true);
  Invoke("IvokeNoAdv", 2.0f);
}

void SDKManager::ShowReward(Action successAct, Action deffeatAct) {
  // The hook must be set first: ShowReward drops it when no video is ready, and one set afterwards
  // would be left for the next video.
  SetResultHook(std::move(successAct), std::move(deffeatAct));
  ShowReward();
}

void SDKManager::ShowHidenVideo() {
  // Unlike ShowReward, this shows no notice when no video is ready.
  if (!Sdk().IsHiddenVideoReady()) {
    eng::ChannelReceiver::DropVideoHook();
    return;
  }
  eng::ChannelReceiver::AwaitVideo();
  Sdk().ShowHiddenVideo();
}

void SDKManager::ShowHidenVideo(Action successAct, Action deffeatAct) {
  SetResultHook(std::move(successAct), std::move(deffeatAct));
  ShowHidenVideo();
}

void SDKManager::IvokeNoAdv() {
  // Looked up again instead of being kept from ShowReward, because the ADManager or its notice may
  // be gone after the 2 s.
  const auto ads = ADManager::Instance;
  if (ads.Present() && ads->NoVideoAdv.Present()) ads->NoVideoAdv->SetActive(false);
}

void SDKManager::SetResultHook(Action successAct, Action deffeatAct) {
  // The hook holds its own copies of both actions, since the result may come after this call has
  // returned.
  eng::ChannelReceiver::SetVideoHook([successAct, deffeatAct](const eng::String& code) {
    const Action& act = code == u"1" ? successAct : deffeatAct;
    if (act) act();
  });
}

void SDKManager::switchAccount() { Sdk().SwitchAccount(); }

void SDKManager::Logout() { Sdk().Logout(); }

void SDKManager::GetGift(const eng::String& code) { Sdk().GetGift(code); }

void SDKManager::Pay(int Price, const eng::String& ProductId, const eng::String& ProductName,
                     const eng::String& ProductDesc) {
  // The purchase is not queued: a successful login only sets the flag, so the caller has to ask
  // for Pay again.
  if (!eng::ChannelReceiver::IsLogin()) {
    Login();
    return;
  }
  Sdk().Pay(Price, ProductId, ProductName, ProductDesc);
}

void SDKManager::SetPropDeliveredComplete(const eng::String& orderId) { Sdk().SetPropDeliveredComplete(orderId); }

void SDKManager::QueryGameDate(const eng::String& url) { Sdk().QueryGameData(url); }

void SDKManager::setGameArchive(const eng::String& GameArchiveVersion, const eng::String& gameArchive) {
  Sdk().SetGameArchive(GameArchiveVersion, gameArchive);
}

void SDKManager::getGameArchive(const eng::String& GameArchiveVersion) { Sdk().GetGameArchive(GameArchiveVersion); }

void SDKManager::ClearGameArchive(const eng::String& GameArchiveVersion) {
  Sdk().ClearGameArchive(GameArchiveVersion);
}

void SDKManager::UmCustomEvent(const eng::String& Event) { Sdk().CustomEvent(Event); }

void SDKManager::UmCustomEvents(const eng::String& key, const eng::String& value) { Sdk().CustomEvents(key, value); }

void SDKManager::getBlockedWords(const eng::String& str) { Sdk().GetBlockedWords(str.empty() ? u"default" : str); }

int SDKManager::requestChannelValue() { return Sdk().ChannelValue(); }
