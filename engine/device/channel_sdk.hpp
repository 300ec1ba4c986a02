#pragma once
// The phone's channel SDK (login, ads, payments, exit) behind one interface, and the callback receiver through
// which its results reach the game: on the main thread, in a frame after the call that asked, never inside it.
#include <functional>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/text.hpp"

namespace eng {

enum class ChannelResult { StartSuccess, StartFailure, LoginSuccess, LoginFailure, SwitchAccount, Logout, Video };

class ChannelSdk {
 public:
  virtual ~ChannelSdk() = default;

  // Once, when the receiver is made ready: reports StartSuccess or StartFailure.
  virtual void Start() = 0;
  // Reports LoginSuccess or LoginFailure.
  virtual void Login() = 0;
  // Report SwitchAccount and Logout.
  virtual void SwitchAccount() = 0;
  virtual void Logout() = 0;
  virtual void ShowSplash() = 0;
  virtual void ShowBanner(const String& msg) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterReady() = 0;
  virtual void ShowInter() = 0;
  virtual bool IsVideoReady() = 0;
  // Both videos report Video with a code: "1" when watched to the end.
  virtual void ShowVideo() = 0;
  virtual bool IsHiddenVideoReady() = 0;
  virtual void ShowHiddenVideo() = 0;
  virtual bool IsBigNativeReady() = 0;
  virtual void ShowBigNative() = 0;
  virtual void HideBigNative() = 0;
  // The SDK's exit flow, which ends the app.
  virtual void Exit() = 0;
  virtual void GetGift(const String& code) = 0;
  virtual void Pay(int price, const String& productId, const String& productName, const String& productDesc) = 0;
  virtual void SetPropDeliveredComplete(const String& orderId) = 0;
  virtual void QueryGameData(const String& url) = 0;
  virtual void SetGameArchive(const String& version, const String& archive) = 0;
  virtual void GetGameArchive(const String& version) = 0;
  virtual void ClearGameArchive(const String& version) = 0;
  virtual void CustomEvent(const String& event) = 0;
  virtual void CustomEvents(const String& key, const String& value) = 0;
  virtual void GetBlockedWords(const String& text) = 0;
  virtual int ChannelValue() = 0;

  // The installed SDK: the desktop stand-in after every engine reset.
  static ChannelSdk& Current();
  static void Install(std::unique_ptr<ChannelSdk> sdk);
};

// The hooks the game sets for the SDK's account results; each may be empty.
struct ChannelHooks {
  std::function<void()> startSuccess;
  std::function<void()> startFailure;
  std::function<void()> loginSuccess;
  std::function<void()> loginFailure;
  std::function<void()> switchAccount;
  std::function<void()> logout;
};

using VideoHook = std::function<void(const String& code)>;

// A persistent object that delivers the SDK's results, each in a frame after the one it was received in, and
// holds the login flag. A video result goes only to a video request that is waiting for one, and only once.
class ChannelReceiver final : public Behaviour {
 public:
  // Makes the receiver when there is none; starts the SDK once after each engine reset.
  static void Ready();
  // What an SDK calls with a result.
  static void Receive(ChannelResult result, String code = {});

  static bool IsLogin();
  static void SetLogin(bool login);
  static void SetHooks(ChannelHooks hooks);
  // The video hook is held until the next video request takes it, or drops it when no video is shown.
  static void SetVideoHook(VideoHook hook);
  static void AwaitVideo();
  static void DropVideoHook();

  void OnFrame() override;
};

}  // namespace eng
