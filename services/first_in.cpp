/*
 * Connects the channel SDK's account results to the login flag and starts the login. OnCreate
 * installs the hooks and OnStart asks for the login, so the result finds them in place. SDKManager
 * reads the same flag before a login or a payment.
 */
#include "services/first_in.hpp"

#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/device/channel_sdk.hpp"
#include "services/sdk_manager.hpp"

namespace {

// The returned function keeps views, not copies: the texts must outlive the hooks, as string
// literals do.
std::function<void()> Message(std::u16string_view chinese, std::u16string_view english) {
  return [chinese, english] {
    eng::Log::Info(chinese);
    eng::Log::Info(english);
  };
}

// With clearsLogin the flag is dropped after logging, so the next SDKManager::Login reaches the
// SDK again.
std::function<void()> Error(std::u16string_view chinese, std::u16string_view english, bool clearsLogin) {
  return [chinese, english, clearsLogin] {
    eng::Log::Error(chinese);
    eng::Log::Error(english);
    if (clearsLogin) eng::ChannelReceiver::SetLogin(false);
  };
}

}  // namespace

void FirstIn::OnCreate() {
  eng::ChannelHooks hooks;
  hooks.loginSuccess = [log = Message(u"登录成功,进入游戏...", u"Login successful, enter the game...")] {
    log();
    eng::ChannelReceiver::SetLogin(true);
  };
  hooks.loginFailure = Error(u"登录失败！", u"Login failed!", false);
  hooks.startSuccess = Message(u"初始化成功，登录游戏", u"SDK Initialization succeeded. Login to the game");
  hooks.startFailure = Error(u"SDK初始化失败！", u"SDK initialization failed!", false);
  hooks.switchAccount = Error(u"切换账号成功！", u"Account switching succeeded", true);
  hooks.logout = Error(u"登出账号成功！", u"Account logout succeeded", true);
  eng::ChannelReceiver::SetHooks(std::move(hooks));
}

void FirstIn::OnStart() {
  const auto sdk = SDKManager::Instance();
  if (!eng::ChannelReceiver::IsLogin()) {
    // An object that finds the login already done skips both steps and stays in its scene.
    sdk->Login();
    GetSceneObject()->DontDestroyOnLoad();
  }
  if (ShowSplashOnStart) sdk->ShowSplash();
  if (ShowBannerOnStart) sdk->ShowBanner(u"0");
}
