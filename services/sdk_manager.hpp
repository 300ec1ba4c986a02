#pragma once
// The one entry through which the game and the ad behaviours reach the channel SDK: it forwards each request,
// checks the SDK's availability flag before an ad, delays interstitials in real time, turns a video's result
// code into a success or failure action, and leaves the game through the SDK when the Android back or home
// key goes down.
#include <any>
#include <functional>
#include <span>

#include "engine/core/behaviour.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/text.hpp"
#include "engine/device/client_events.hpp"
#include "services/services_statics.hpp"

class SDKManager : public eng::Behaviour, public eng::ClientEventListener {
 public:
  using Action = std::function<void()>;

  // The instance; the first use after it is gone makes a persistent "SDKManager" object and readies the SDK's
  // callback receiver.
  static eng::Ref<SDKManager> Instance();

  static void Reflect(eng::ClassBuilder<SDKManager> b) { b.Method("IvokeNoAdv", &SDKManager::IvokeNoAdv); }

  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;
  // Kind 0 (return to game) is heard and ignored.
  void OnClientEvent(int kind, std::span<const std::any> args) override;

  void Exit();
  // Asks for a login unless logged in.
  void Login();
  void ShowSplash();
  void ShowBanner(const eng::String& msg);
  void HidenBanner();
  void ShowBigNative();
  void HideBig();
  bool IsInterFlag();
  // After delayDuration seconds of real time, even while the game stands still, an interstitial if one is
  // available.
  void ShowInters(float delayDuration);
  bool IsVideoFlag();
  // A rewarded video when one is available; otherwise the no-video notice for 2 s of game time. The video hook
  // set before goes with this request, shown or not.
  void ShowReward();
  // The video's code "1" runs successAct, any other code deffeatAct; a missing action does nothing.
  void ShowReward(Action successAct, Action deffeatAct);
  void ShowHidenVideo();
  void ShowHidenVideo(Action successAct, Action deffeatAct);
  void IvokeNoAdv();

  void switchAccount();
  void Logout();
  void GetGift(const eng::String& code);
  // Forwarded when logged in; otherwise a login is asked for.
  void Pay(int Price, const eng::String& ProductId, const eng::String& ProductName, const eng::String& ProductDesc);
  void SetPropDeliveredComplete(const eng::String& orderId);
  void QueryGameDate(const eng::String& url);
  void setGameArchive(const eng::String& GameArchiveVersion, const eng::String& gameArchive);
  void getGameArchive(const eng::String& GameArchiveVersion);
  void ClearGameArchive(const eng::String& GameArchiveVersion);
  void UmCustomEvent(const eng::String& Event);
  void UmCustomEvents(const eng::String& key, const eng::String& value);
  // "default" for an empty text.
  void getBlockedWords(const eng::String& str);
  int requestChannelValue();

 private:
  inline static eng::Ref<SDKManager>& _instance = eng::detail::ModuleState<ServicesStatics>().sdkManager;

  static void SetResultHook(Action successAct, Action deffeatAct);
  eng::Sequence IntersCor(float delayDuration);
};
