#pragma once
// The channel SDK stand-in of the desktop and headless builds. By default it answers like a friendly network:
// the start and the login succeed, an ad is an "Ad" card over the screen for about a second, and a rewarded
// video is an "Ad" card that reports success after about two seconds. Other answers say that no ad is
// available, or that every video fails. Exit quits the app through its quit path.
#include "engine/device/channel_sdk.hpp"

namespace eng {

enum class AdAnswers { Friendly, None, Fail };

class DesktopChannel final : public ChannelSdk {
 public:
  // Shared by every stand-in until the next engine reset.
  static void SetAnswers(AdAnswers answers);
  static AdAnswers Answers();

  void Start() override;
  void Login() override;
  void SwitchAccount() override;
  void Logout() override;
  void ShowSplash() override;
  void ShowBanner(const String& msg) override;
  void HideBanner() override;
  bool IsInterReady() override;
  void ShowInter() override;
  bool IsVideoReady() override;
  void ShowVideo() override;
  bool IsHiddenVideoReady() override;
  void ShowHiddenVideo() override;
  bool IsBigNativeReady() override;
  void ShowBigNative() override;
  void HideBigNative() override;
  void Exit() override;
  void GetGift(const String& code) override;
  void Pay(int price, const String& productId, const String& productName, const String& productDesc) override;
  void SetPropDeliveredComplete(const String& orderId) override;
  void QueryGameData(const String& url) override;
  void SetGameArchive(const String& version, const String& archive) override;
  void GetGameArchive(const String& version) override;
  void ClearGameArchive(const String& version) override;
  void CustomEvent(const String& event) override;
  void CustomEvents(const String& key, const String& value) override;
  void GetBlockedWords(const String& text) override;
  int ChannelValue() override;
};

}  // namespace eng
