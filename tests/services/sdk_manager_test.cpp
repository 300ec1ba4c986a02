/*
 * Checks the facade between the game and the channel SDK in both directions. Requests made on sdk
 * show up in the scripted channel's list of calls, provided the channel's flags (video, inter,
 * bigNative, hiddenVideo) say the ad is available and, for a payment, the player is logged in.
 * Results come back through ChannelReceiver::Receive and run the actions kept from the last reward
 * request, which the first result uses up. Delays are counted in frames at 60 a second.
 */
#include "services/sdk_manager.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/time.hpp"
#include "engine/device/channel_sdk.hpp"
#include "engine/device/client_events.hpp"
#include "engine/device/device_state.hpp"
#include "engine/input/input.hpp"
#include "services/ad_manager.hpp"
#include "tests/services/services_fixture.hpp"

namespace {

using eng::ChannelReceiver;
using eng::ChannelResult;

class SdkManagerTest : public ServicesTest {
 protected:
  // Asks for a rewarded video whose actions write "win" or "lose", then sends the code.
  void Reward(const eng::String& code) {
    // The actions are held until a result arrives, so they write to the fixture's acts and not to
    // a local. The frame after Receive gives the result time to be handled.
    sdk->ShowReward([this] { acts.push_back("win"); }, [this] { acts.push_back("lose"); });
    ChannelReceiver::Receive(ChannelResult::Video, code);
    harness.Step(1);
  }

  std::vector<std::string> acts;
};

// Hears event kind 0 and notes how many videos the SDK had been asked for by then.
class ReturnListener : public eng::Behaviour, public eng::ClientEventListener {
 public:
  FakeChannel* fake = nullptr;
  std::vector<int> videosAsked;
  // The count is taken at the moment of the event, which makes the order visible: 0 means that the
  // video had not been asked for yet.
  void OnClientEvent(int, std::span<const std::any>) override { videosAsked.push_back(fake->Count("ShowVideo")); }
};

TEST_F(SdkManagerTest, TheInstanceIsOnePersistentObjectThatStartsTheSdkOnce) {
  EXPECT_TRUE(SDKManager::Instance() == sdk);
  EXPECT_EQ(sdk->GetSceneObject()->Name(), u"SDKManager");
  EXPECT_TRUE(sdk->GetSceneObject()->IsPersistent());
  // No frame has run yet, so the SDK is started while the instance is being made, and the second
  // Instance() call above must not start it again.
  EXPECT_EQ(fake.Count("Start"), 1);
  EXPECT_EQ(eng::FindObjectsOfType<SDKManager>().size(), 1u);
}

struct KeyCase {
  eng::PlatformId platform;
  eng::Key key;
  int exits;
};

TEST_F(SdkManagerTest, BackAndHomeKeysExitOnAndroidOnly) {
  for (const KeyCase& c : {KeyCase{eng::PlatformId::Android, eng::Key::Escape, 1},
                           KeyCase{eng::PlatformId::Android, eng::Key::Home, 1},
                           KeyCase{eng::PlatformId::Desktop, eng::Key::Escape, 0},
                           KeyCase{eng::PlatformId::Desktop, eng::Key::Home, 0}}) {
    // Each row counts its own press only. The key stays down for three frames, so an exit on every
    // held frame would give 3 instead of 1, and the release gets a frame of its own so that the
    // next row begins with a new press.
    fake.calls.clear();
    eng::Platform::SetId(c.platform);
    eng::Input::Global().PressKey(c.key);
    harness.Step(3);  // held, not pressed again
    eng::Input::Global().ReleaseKey(c.key);
    harness.Step(1);
    EXPECT_EQ(fake.Count("Exit"), c.exits) << "key " << static_cast<int>(c.key) << " platform "
                                           << static_cast<int>(c.platform);
  }
}

TEST_F(SdkManagerTest, AnInterstitialIsAskedForInRealTimeEvenWhileTimeStandsStill) {
  eng::Time::SetScale(0);
  sdk->ShowInters(0.8f);
  // With the scale at 0 a wait in game time would never end. In real time 0.8 s is 48 frames, so
  // nothing may be asked for at 47 and one request must be there at 49.
  harness.Step(47);
  EXPECT_EQ(fake.Count("ShowInter"), 0);
  harness.Step(2);
  EXPECT_EQ(fake.Count("ShowInter"), 1) << "0.8 s of real time later";
  fake.inter = false;
  sdk->ShowInters(0.8f);
  harness.Step(60);
  EXPECT_EQ(fake.Count("ShowInter"), 1) << "none when the SDK has none";
}

TEST_F(SdkManagerTest, ARewardedVideoIsAnnouncedToTheGameThenAskedFor) {
  auto listener = eng::SceneObject::Create(u"Listener")->AddComponent<ReturnListener>();
  listener->fake = &fake;
  eng::ClientEvents::Register(0, listener);
  sdk->ShowReward();
  EXPECT_EQ(listener->videosAsked, std::vector<int>{0}) << "kind 0 comes before the request";
  EXPECT_EQ(fake.Count("ShowVideo"), 1);
}

TEST_F(SdkManagerTest, OnlyTheCodeOneRunsTheSuccessActionAndAResultIsSpentOnce) {
  struct Case {
    const char16_t* code;
    const char* act;
  };
  for (const Case& c : {Case{u"1", "win"}, Case{u"0", "lose"}, Case{u"", "lose"}, Case{u"2", "lose"}}) {
    acts.clear();
    Reward(c.code);
    EXPECT_EQ(acts, std::vector<std::string>{c.act}) << eng::ToUtf8(c.code);
    // A success is sent again after every code. If the actions were kept, it would add a win, even
    // after a lose.
    ChannelReceiver::Receive(ChannelResult::Video, u"1");
    harness.Step(1);
    EXPECT_EQ(acts.size(), 1u) << "a second result answers nothing";
  }
}

TEST_F(SdkManagerTest, AResultNobodyAskedForRunsNoAction) {
  sdk->ShowReward([this] { acts.push_back("win"); }, nullptr);
  harness.Step(1);
  acts.clear();
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  harness.Step(1);
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  harness.Step(1);
  EXPECT_EQ(acts, std::vector<std::string>{"win"}) << "one request, one reward";
}

TEST_F(SdkManagerTest, WithoutAVideoTheNoticeShowsForTwoSecondsAndTheActionsAreDropped) {
  auto ads = eng::SceneObject::Create(u"Ads")->AddComponent<ADManager>();
  // The notice object has to be linked and the manager given its first frame before the reward is
  // asked for, because the notice is expected at once, with no frame in between.
  ads->NoVideoAdv = eng::SceneObject::Create(u"NoVideoAdv");
  ads->NoVideoAdv->SetActive(false);
  harness.Step(1);
  fake.video = false;
  sdk->ShowReward([this] { acts.push_back("win"); }, nullptr);
  EXPECT_EQ(fake.Count("ShowVideo"), 0);
  EXPECT_TRUE(ads->NoVideoAdv->ActiveSelf());
  // Two seconds are 120 frames; the checks stand at 119 and 121.
  harness.Step(119);
  EXPECT_TRUE(ads->NoVideoAdv->ActiveSelf());
  harness.Step(2);
  EXPECT_FALSE(ads->NoVideoAdv->ActiveSelf());

  // A different kind of video now succeeds. Had the refused request left its win action pending,
  // this result would run it.
  sdk->ShowHidenVideo();
  ChannelReceiver::Receive(ChannelResult::Video, u"1");
  harness.Step(1);
  EXPECT_TRUE(acts.empty()) << "the hidden video does not inherit the dropped actions";
}

TEST_F(SdkManagerTest, WithoutAVideoOrAnAdManagerItLogsAndDoesNothing) {
  fake.video = false;
  sdk->ShowReward();
  // Longer than the two seconds a notice stays up, so a delayed hiding with no manager to act on
  // would have logged its exception by now.
  harness.Step(150);
  EXPECT_EQ(harness.CountLogs(u"no ADManager", eng::LogType::Warning), 1u);
  EXPECT_EQ(harness.CountLogs(u"", eng::LogType::Exception), 0u);
}

TEST_F(SdkManagerTest, AdsAreAskedForOnlyWhenAvailable) {
  fake.bigNative = false;
  fake.hiddenVideo = false;
  sdk->ShowBigNative();
  sdk->ShowHidenVideo();
  EXPECT_EQ(fake.Count("ShowBigNative"), 0);
  EXPECT_EQ(fake.Count("ShowHiddenVideo"), 0);
  // The same calls go through once the flags change, so an earlier refusal is not remembered.
  fake.bigNative = true;
  fake.hiddenVideo = true;
  sdk->ShowBigNative();
  sdk->ShowHidenVideo();
  EXPECT_EQ(fake.Count("ShowBigNative"), 1);
  EXPECT_EQ(fake.Count("ShowHiddenVideo"), 1);
}

// A channel that has not answered an earlier login does not keep a later one from being asked for.
TEST_F(SdkManagerTest, LoginIsAskedEveryTimeUntilLoggedIn) {
  sdk->Login();
  sdk->Login();
  EXPECT_EQ(fake.Count("Login"), 2) << "the first has no answer yet";
  ChannelReceiver::Receive(ChannelResult::LoginFailure);
  harness.Step(1);
  sdk->Login();
  EXPECT_EQ(fake.Count("Login"), 3) << "asked again after a failure";
  // The failure above left the flag unset. Setting it directly, without a result from the channel,
  // is enough to turn the next Login into a call that asks for nothing.
  ChannelReceiver::SetLogin(true);
  sdk->Login();
  EXPECT_EQ(fake.Count("Login"), 3);
}

TEST_F(SdkManagerTest, EachPassThroughReachesTheChannelOperationOfItsRole) {
  struct Case {
    const char* call;
    std::function<void(SDKManager&)> op;
  };
  // Pay asks for a login instead while logged out, so the flag is set before the table runs. Each
  // row must produce exactly one call, and an empty string given to getBlockedWords must arrive as
  // the default request.
  ChannelReceiver::SetLogin(true);
  const Case cases[] = {
      {"SwitchAccount", [](SDKManager& m) { m.switchAccount(); }},
      {"Logout", [](SDKManager& m) { m.Logout(); }},
      {"GetGift g1", [](SDKManager& m) { m.GetGift(u"g1"); }},
      {"Pay 6 gem", [](SDKManager& m) { m.Pay(6, u"gem", u"Gem", u"A gem"); }},
      {"SetPropDeliveredComplete o1", [](SDKManager& m) { m.SetPropDeliveredComplete(u"o1"); }},
      {"QueryGameData url", [](SDKManager& m) { m.QueryGameDate(u"url"); }},
      {"SetGameArchive 2 data", [](SDKManager& m) { m.setGameArchive(u"2", u"data"); }},
      {"GetGameArchive 2", [](SDKManager& m) { m.getGameArchive(u"2"); }},
      {"ClearGameArchive 2", [](SDKManager& m) { m.ClearGameArchive(u"2"); }},
      {"CustomEvent e", [](SDKManager& m) { m.UmCustomEvent(u"e"); }},
      {"CustomEvents k v", [](SDKManager& m) { m.UmCustomEvents(u"k", u"v"); }},
      {"GetBlockedWords default", [](SDKManager& m) { m.getBlockedWords(u""); }},
      {"GetBlockedWords abc", [](SDKManager& m) { m.getBlockedWords(u"abc"); }},
  };
  for (const Case& c : cases) {
    fake.calls.clear();
    c.op(*sdk);
    EXPECT_EQ(fake.calls, std::vector<std::string>{c.call});
  }
  EXPECT_EQ(sdk->requestChannelValue(), 7);
}

TEST_F(SdkManagerTest, TheFacadeListensToKindZeroFromItsStartUntilItsDestruction) {
  const auto& listeners = eng::detail::ModuleState<eng::detail::DeviceState>().listeners;
  // Reads the engine's own listener table. A kind with no entry and a kind whose list is empty
  // both count as 0, so the check does not depend on whether the emptied entry is removed.
  const auto heard = [&listeners] {
    const auto found = listeners.find(0);
    return found == listeners.end() ? std::size_t{0} : found->second.size();
  };
  harness.Step(1);
  EXPECT_EQ(heard(), 1u);
  eng::Destroy(sdk->GetSceneObject());
  harness.Step(1);
  EXPECT_EQ(heard(), 0u) << "unregistered, not merely skipped at the next dispatch";
}

TEST_F(SdkManagerTest, PayingLoggedOutAsksForALoginInstead) {
  sdk->Pay(6, u"gem", u"Gem", u"A gem");
  EXPECT_EQ(fake.Count("Login"), 1);
  EXPECT_EQ(fake.Count("Pay 6 gem"), 0);
}

}  // namespace
