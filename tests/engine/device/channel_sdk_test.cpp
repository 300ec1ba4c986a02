/*
 * Checks how results of the channel SDK reach the game, first with a fake channel and then with
 * the desktop one. Receive queues a result, and a later engine step hands it to the matching hook.
 * Video results also need a request announced by AwaitVideo, and their hook is used up by one
 * delivery. The desktop tests go the whole way: a call on the SDK, a card on screen for some
 * frames, then the answer through the same receiver.
 */
#include "engine/device/channel_sdk.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/time.hpp"
#include "engine/device/desktop_channel.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/device/fake_channel.hpp"

namespace {

using eng::ChannelReceiver;
using eng::ChannelResult;

constexpr float frame = 1.0f / 60.0f;

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) eng::Engine::Step(frame);
}

class Receiver : public ::testing::Test {
 protected:
  // The order matters: a reset puts the desktop channel back, so the fake goes in after it, and
  // Ready comes last so that the start is counted on the fake.
  Receiver() {
    eng::Engine::Reset();
    fake = &FakeChannel::Install();
    ChannelReceiver::Ready();
  }
  ~Receiver() override { eng::Engine::Reset(); }

  // A video hook that keeps the codes it is given.
  eng::VideoHook Keep() {
    return [this](const eng::String& code) { codes.push_back(code); };
  }

  FakeChannel* fake = nullptr;
  std::vector<eng::String> codes;
};

TEST_F(Receiver, StartsTheSdkOnceWithOnePersistentReceiver) {
  // The constructor has already called Ready, so this second call must neither start the SDK again
  // nor add a receiver.
  ChannelReceiver::Ready();
  EXPECT_EQ(fake->Count("Start"), 1);
  const auto receivers = eng::FindObjectsOfType<ChannelReceiver>();
  ASSERT_EQ(receivers.size(), 1u);
  EXPECT_TRUE(receivers[0]->GetSceneObject()->IsPersistent());
}

TEST_F(Receiver, DeliversAResultInTheFrameAfterItCameAndOnlyOnce) {
  int logins = 0;
  ChannelReceiver::SetHooks({.loginSuccess = [&logins] { ++logins; }});
  ChannelReceiver::Receive(ChannelResult::LoginSuccess);
  EXPECT_EQ(logins, 0) << "never inside the call";
  Step();
  EXPECT_EQ(logins, 1);
  Step(3);
  EXPECT_EQ(logins, 1);
}

TEST_F(Receiver, AResultReceivedDuringAFrameWaitsForTheNextFrame) {
  int logins = 0;
  // The first hook queues another result while results are being delivered. It must not join the
  // current round, so the login arrives one step later.
  ChannelReceiver::SetHooks({.startSuccess = [] { ChannelReceiver::Receive(ChannelResult::LoginSuccess); },
                             .loginSuccess = [&logins] { ++logins; }});
  ChannelReceiver::Receive(ChannelResult::StartSuccess);
  Step();
  EXPECT_EQ(logins, 0);
  Step();
  EXPECT_EQ(logins, 1);
}

TEST_F(Receiver, AVideoResultGoesOnlyToAWaitingRequestAndOnlyOnce) {
  ChannelReceiver::SetVideoHook(Keep());
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  Step();
  EXPECT_TRUE(codes.empty()) << "nothing asked for a video yet";

  ChannelReceiver::AwaitVideo();
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  // One request is waiting and two results arrive; the first uses up both the request and the
  // hook.
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  Step();
  EXPECT_EQ(codes, std::vector<eng::String>{u"1"}) << "the second result answers no request";

  // This time a request is waiting but no hook is set, so the result goes nowhere.
  ChannelReceiver::AwaitVideo();
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  Step();
  EXPECT_EQ(codes.size(), 1u) << "the hook went with the first request";
}

TEST_F(Receiver, ADroppedVideoHookIsNotTakenByALaterRequest) {
  ChannelReceiver::SetVideoHook(Keep());
  ChannelReceiver::DropVideoHook();
  ChannelReceiver::AwaitVideo();
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  Step();
  EXPECT_TRUE(codes.empty());
}

TEST_F(Receiver, AVideoHookMayAskForTheNextVideo) {
  // The new hook and request are set while the old hook runs. They must survive its return, so the
  // receiver has to clear the old ones before the call, not after it.
  ChannelReceiver::SetVideoHook([this](const eng::String& code) {
    codes.push_back(code);
    ChannelReceiver::SetVideoHook(Keep());
    ChannelReceiver::AwaitVideo();
  });
  ChannelReceiver::AwaitVideo();
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  Step();
  ChannelReceiver::Receive(ChannelResult::Video, u"0");
  Step();
  EXPECT_EQ(codes, (std::vector<eng::String>{u"1", u"0"}));
}

TEST_F(Receiver, AHookMayReplaceTheHooksWhileItRuns) {
  int logins = 0;
  // Replacing the hooks takes away the stored function that is running, and the capture is used
  // after that. The running hook must therefore stay alive until it returns. The second queued
  // result then finds no hook.
  ChannelReceiver::SetHooks({.loginSuccess = [&logins] {
    ChannelReceiver::SetHooks({});
    ++logins;
  }});
  ChannelReceiver::Receive(ChannelResult::LoginSuccess);
  ChannelReceiver::Receive(ChannelResult::LoginSuccess);
  Step();
  EXPECT_EQ(logins, 1);
}

TEST_F(Receiver, EngineResetForgetsTheLoginAndTheSdk) {
  ChannelReceiver::SetLogin(true);
  eng::Engine::Reset();
  EXPECT_FALSE(ChannelReceiver::IsLogin());
  EXPECT_NE(dynamic_cast<eng::DesktopChannel*>(&eng::ChannelSdk::Current()), nullptr);
}

// The desktop stand-in, as a person sees it: "Ad" cards on screen, answers a few frames later.
class StandIn : public ::testing::Test {
 protected:
  StandIn() {
    eng::Engine::Reset();
    ChannelReceiver::Ready();
  }
  ~StandIn() override { eng::Engine::Reset(); }

  static eng::ChannelSdk& Sdk() { return eng::ChannelSdk::Current(); }
  static bool CardShown() {
    for (const auto& text : eng::FindObjectsOfType<eng::Text>())
      if (text->GetText() == u"Ad") return true;
    return false;
  }
  // Waits for the video result; the frames it took, or nothing.
  std::optional<int> VideoResult(int maxFrames) {
    ChannelReceiver::SetVideoHook([this](const eng::String& code) { code_ = code; });
    ChannelReceiver::AwaitVideo();
    Sdk().ShowVideo();
    for (int i = 1; i <= maxFrames; ++i) {
      Step();
      if (code_) return i;
    }
    return std::nullopt;
  }

  std::optional<eng::String> code_;
};

TEST_F(StandIn, StartAndLoginSucceedInALaterFrame) {
  int started = 0;
  int logins = 0;
  // Ready ran in the constructor, before these hooks existed. Its start result is still delivered
  // to them, because delivery waits for the step.
  ChannelReceiver::SetHooks({.startSuccess = [&started] { ++started; }, .loginSuccess = [&logins] { ++logins; }});
  Sdk().Login();
  EXPECT_EQ(logins, 0);
  Step();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(logins, 1);
}

TEST_F(StandIn, AnInterstitialIsACardForAboutASecondEvenWhileTimeStandsStill) {
  // Game time stands still, so the card has to be timed by something that is not scaled.
  eng::Time::SetScale(0);
  ASSERT_TRUE(Sdk().IsInterReady());
  Sdk().ShowInter();
  Step();
  EXPECT_TRUE(CardShown());
  // After 51 frames, 0.85 seconds, the card is still up; 20 more make 71 frames, about 1.18
  // seconds, and it is gone.
  Step(50);
  EXPECT_TRUE(CardShown());
  Step(20);
  EXPECT_FALSE(CardShown());
}

TEST_F(StandIn, ARewardedVideoIsWatchedToTheEndAfterAboutTwoSeconds) {
  const auto frames = VideoResult(200);
  ASSERT_TRUE(frames.has_value());
  // Two seconds are 120 frames and one more is allowed for the delivery, with two frames of slack
  // either way.
  EXPECT_NEAR(*frames, 121, 2);
  EXPECT_EQ(*code_, u"1");
  Step();
  EXPECT_FALSE(CardShown());
}

TEST_F(StandIn, WithFailingAnswersEveryVideoReportsFailure) {
  eng::DesktopChannel::SetAnswers(eng::AdAnswers::Fail);
  ASSERT_TRUE(Sdk().IsVideoReady());
  ASSERT_TRUE(VideoResult(200).has_value());
  EXPECT_EQ(*code_, u"0");
  ChannelReceiver::AwaitVideo();
  Sdk().ShowHiddenVideo();
  Step(120);
  EXPECT_EQ(*code_, u"0");
}

TEST_F(StandIn, WithNoAdsNothingIsAvailableOrShown) {
  eng::DesktopChannel::SetAnswers(eng::AdAnswers::None);
  EXPECT_FALSE(Sdk().IsInterReady());
  EXPECT_FALSE(Sdk().IsVideoReady());
  EXPECT_FALSE(Sdk().IsHiddenVideoReady());
  EXPECT_FALSE(Sdk().IsBigNativeReady());
  Sdk().ShowSplash();
  Sdk().ShowInter();
  // The request stays unanswered for all 200 frames, so a caller gets no failure code in this
  // mode, unlike with failing answers.
  EXPECT_FALSE(VideoResult(200).has_value());
  EXPECT_FALSE(CardShown());
}

TEST_F(StandIn, ExitQuitsThroughTheQuitPath) {
  // Makes sure that the request seen below comes from Exit and was not there before.
  ASSERT_FALSE(eng::Platform::QuitRequested());
  Sdk().Exit();
  EXPECT_TRUE(eng::Platform::QuitRequested());
}

}  // namespace
