/*
 * Stands in for the channel SDK by turning each request into one string in a public list, while
 * readiness queries only answer from public flags. A test installs the fake, keeps the returned
 * reference, adjusts the flags, runs the code under test and then compares or counts the entries.
 */
#pragma once
// A scripted channel SDK for tests: availability flags as the test sets them, every request recorded in order
// (with its arguments), and no result unless the test sends one through the receiver.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/device/channel_sdk.hpp"

class FakeChannel final : public eng::ChannelSdk {
 public:
  // Installs a fresh fake, alive until the next install or engine reset.
  static FakeChannel& Install() {
    auto fake = std::make_unique<FakeChannel>();
    // The reference is taken before the move, because the local pointer gives up the object; the
    // object itself does not change address.
    FakeChannel& ref = *fake;
    eng::ChannelSdk::Install(std::move(fake));
    return ref;
  }

  bool inter = true;
  bool video = true;
  bool hiddenVideo = true;
  bool bigNative = true;
  std::vector<std::string> calls;

  // Matches whole entries, arguments included: after a payment recorded as "Pay 6 gem",
  // Count("Pay") is 0 and Count("Pay 6 gem") is 1.
  int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

  void Start() override { Call("Start"); }
  void Login() override { Call("Login"); }
  void SwitchAccount() override { Call("SwitchAccount"); }
  void Logout() override { Call("Logout"); }
  void ShowSplash() override { Call("ShowSplash"); }
  void ShowBanner(const eng::String& msg) override { Call("ShowBanner", msg); }
  void HideBanner() override { Call("HideBanner"); }
  // Readiness queries leave no entry, so code may poll them without disturbing a comparison of the
  // calls.
  bool IsInterReady() override { return inter; }
  void ShowInter() override { Call("ShowInter"); }
  bool IsVideoReady() override { return video; }
  void ShowVideo() override { Call("ShowVideo"); }
  bool IsHiddenVideoReady() override { return hiddenVideo; }
  void ShowHiddenVideo() override { Call("ShowHiddenVideo"); }
  bool IsBigNativeReady() override { return bigNative; }
  void ShowBigNative() override { Call("ShowBigNative"); }
  void HideBigNative() override { Call("HideBigNative"); }
  void Exit() override { Call("Exit"); }
  void GetGift(const eng::String& code) override { Call("GetGift", code); }
  // The last two strings are dropped: price 6 with product "gem" records "Pay 6 gem" whatever they
  // hold. The price goes through FromUtf8 so that it can be joined to engine text.
  void Pay(int price, const eng::String& productId, const eng::String&, const eng::String&) override {
    Call("Pay", eng::FromUtf8(std::to_string(price)) + u" " + productId);
  }
  void SetPropDeliveredComplete(const eng::String& orderId) override { Call("SetPropDeliveredComplete", orderId); }
  void QueryGameData(const eng::String& url) override { Call("QueryGameData", url); }
  void SetGameArchive(const eng::String& version, const eng::String& archive) override {
    Call("SetGameArchive", version + u" " + archive);
  }
  void GetGameArchive(const eng::String& version) override { Call("GetGameArchive", version); }
  void ClearGameArchive(const eng::String& version) override { Call("ClearGameArchive", version); }
  void CustomEvent(const eng::String& event) override { Call("CustomEvent", event); }
  void CustomEvents(const eng::String& key, const eng::String& value) override {
    Call("CustomEvents", key + u" " + value);
  }
  void GetBlockedWords(const eng::String& text) override { Call("GetBlockedWords", text); }
  // A fixed answer, not recorded.
  int ChannelValue() override { return 7; }

 private:
  // Empty arguments add no trailing space, so ShowBanner with an empty message records plain
  // "ShowBanner".
  void Call(std::string name, const eng::String& args = {}) {
    calls.push_back(args.empty() ? std::move(name) : name + " " + eng::ToUtf8(args));
  }
};
