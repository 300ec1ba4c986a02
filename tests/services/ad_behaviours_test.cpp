/*
 * Drives the ad and login behaviours through openings, clicks, scene loads and client events, and
 * checks which calls reach the channel SDK. The tests read the outcome from the scripted channel's
 * list of calls, from objects' active flags or from stored values. Channel results are fed in
 * through ChannelReceiver::Receive and get at least one frame before their effect is checked.
 * Delays are counted in frames, 60 to the second, with one check just before the due frame and one
 * just after.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/destroy.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/device/channel_sdk.hpp"
#include "engine/device/client_events.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/hud/ui_button.hpp"
#include "game/player.hpp"
#include "game/toolkit_host.hpp"
#include "services/ad_manager.hpp"
#include "services/first_in.hpp"
#include "services/panel_ads_ctrl.hpp"
#include "services/video_click.hpp"
#include "tests/services/services_fixture.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using eng::ChannelReceiver;
using eng::ChannelResult;
using eng::Ref;
using eng::SceneObject;
using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// Scene 0 is built by whatever function LoadScene was given, and Reload runs that function again,
// so anything it captures by reference must outlive the last reload.
class AdBehaviours : public ServicesTest {
 protected:
  // Registers scene 0 as build and loads it, with its first frame run.
  void LoadScene(std::function<void()> build) {
    eng::Scenes::Register(0, u"Test", std::move(build));
    eng::Scenes::LoadNow(0);
    harness.Step(1);
  }
  void Reload() {
    eng::Scenes::Load(0);
    harness.Step(2);
  }
  static Ref<SceneObject> Hidden(const char16_t* name) {
    auto go = SceneObject::Create(name);
    go->SetActive(false);
    return go;
  }
};

// LoadScene runs one frame, so the checks fall at frames 1, 89 and 91, around the 90 frames that
// make 1.5 s. The reload builds a second manager with its own window, which must stay hidden
// because this run has already shown one.
TEST_F(AdBehaviours, TheHealthWindowShowsForOneAndAHalfSecondsOncePerRun) {
  std::vector<Ref<SceneObject>> windows;
  LoadScene([&windows] {
    auto ads = SceneObject::Create(u"Ads")->AddComponent<ADManager>();
    ads->IsonHealth = true;
    ads->HealthWindows = Hidden(u"Health");
    windows.push_back(ads->HealthWindows);
  });
  EXPECT_TRUE(windows[0]->ActiveSelf());
  harness.Step(88);
  EXPECT_TRUE(windows[0]->ActiveSelf());
  harness.Step(2);
  EXPECT_FALSE(windows[0]->ActiveSelf());
  Reload();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_TRUE(ADManager::Instance->HealthWindows == windows[1]);
  EXPECT_FALSE(windows[1]->ActiveSelf()) << "not in the second scene";
}

TEST_F(AdBehaviours, EventKindsOneToSevenDriveThePlaceholders) {
  auto ads = SceneObject::Create(u"Ads")->AddComponent<ADManager>();
  std::vector<Ref<SceneObject>> holders;
  using Field = Ref<SceneObject> ADManager::*;
  // The order of these members fixes the digits that shown() gives: banner is the first character,
  // NoVideoAdv the last.
  for (Field field : {&ADManager::banner, &ADManager::inter, &ADManager::video, &ADManager::bigNative,
                      &ADManager::hidenVideo, &ADManager::NoVideoAdv}) {
    (*ads).*field = Hidden(u"Placeholder");
    holders.push_back((*ads).*field);
  }
  harness.Step(1);
  const auto shown = [&holders] {
    std::string states;
    for (const auto& go : holders) states += go->ActiveSelf() ? '1' : '0';
    return states;
  };
  // States carry over from step to step: kind 1 turns the banner on, kind 2 turns it off, and 3 to
  // 7 each turn on one more placeholder, so kind 4 gives 011000. Kind 8 comes while the banner is
  // on, to show that it changes nothing.
  const std::vector<std::pair<int, std::string>> steps{{1, "100000"}, {8, "100000"}, {2, "000000"}, {3, "010000"},
                                                       {4, "011000"}, {5, "011100"}, {6, "011110"}, {7, "011111"}};
  for (const auto& [kind, states] : steps) {
    eng::ClientEvents::Dispatch(kind);
    EXPECT_EQ(shown(), states) << "after kind " << kind;
  }
  holders[0]->SetActive(false);
  // The placeholders are objects of their own, so the banner's flag can still be read once the
  // manager is gone. Kind 1 would turn it on if the manager were still registered.
  eng::Destroy(ads);
  harness.Step(1);
  eng::ClientEvents::Dispatch(1);
  EXPECT_FALSE(holders[0]->ActiveSelf()) << "unregistered at destruction";
}

// A hidden panel with a button and the panel behaviour, set up by setup.
Ref<PanelAdsCtrl> MakePanel(const std::function<void(PanelAdsCtrl&)>& setup) {
  auto go = SceneObject::Create(u"Panel");
  // Switched off before the components go on, so setup has written the fields by the time the
  // panel is first enabled.
  go->SetActive(false);
  go->AddComponent<eng::Button>();
  auto ads = go->AddComponent<PanelAdsCtrl>();
  setup(*ads);
  return ads;
}

void Toggle(eng::Harness& harness, const Ref<PanelAdsCtrl>& panel) {
  panel->GetSceneObject()->SetActive(true);
  harness.Step(1);
  panel->GetSceneObject()->SetActive(false);
}

TEST_F(AdBehaviours, TheFirstPanelEverShownSkipsTheInterstitialAndEveryLaterOneAsksAfterALittleWhile) {
  const auto setup = [](PanelAdsCtrl& p) {
    p._showInter = true;
    p.firstTimesHide = true;
    p.storeKeyName = u"FirstAds";
    p.storeIntegerCompare = 0;
  };
  auto panel = MakePanel(setup);
  Toggle(harness, panel);
  harness.Step(60);
  EXPECT_EQ(fake.Count("ShowInter"), 0);
  // Committed at once: the store as the next run opens it holds the 1.
  const std::filesystem::path path = eng::Store::Global().Path();
  EXPECT_EQ(eng::Store::OpenGlobal(path).GetInt(u"FirstAds"), 1);
  Toggle(harness, panel);
  // 0.8 s is 48 frames. Toggle's own frame plus these 46 makes 47, and two more make 49. The panel
  // is already closed during the wait, so closing it must not cancel the request.
  harness.Step(46);
  EXPECT_EQ(fake.Count("ShowInter"), 0);
  harness.Step(2);
  EXPECT_EQ(fake.Count("ShowInter"), 1) << "0.8 s after the panel opened";
  Toggle(harness, MakePanel(setup));  // the next run's panel reads the stored 1
  harness.Step(60);
  EXPECT_EQ(fake.Count("ShowInter"), 2);
}

TEST_F(AdBehaviours, ThePanelsHiddenVideoHandlerIsAddedOnceHoweverOftenItOpens) {
  auto panel = MakePanel([](PanelAdsCtrl& p) { p._HideVideo = true; });
  auto button = panel->GetSceneObject()->GetComponent<eng::Button>();
  Toggle(harness, panel);
  EXPECT_EQ(button->onClick.ListenerCount(), 0) << "the button is known only after the first enable";
  // If each of these ten openings added a handler of its own, the single click below would ask for
  // ten videos.
  for (int i = 0; i < 10; ++i) Toggle(harness, panel);
  button->onClick.Invoke();
  EXPECT_EQ(fake.Count("ShowHiddenVideo"), 1);
}

TEST_F(AdBehaviours, ClosingANativePanelHidesTheNativeAndTheBannerAndShowsTheBannerAgain) {
  auto panel = MakePanel([](PanelAdsCtrl& p) {
    p._showbigNative = true;
    p._showBanner_end = true;
  });
  panel->GetSceneObject()->SetActive(true);
  EXPECT_EQ(fake.calls.back(), "ShowBigNative");
  // No frame runs in this test: the calls are made inside SetActive itself. Clearing the list here
  // lets the last check compare the closing calls exactly, order included.
  fake.calls.clear();
  panel->GetSceneObject()->SetActive(false);
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"HideBigNative", "HideBanner", "ShowBanner 0"}));
}

TEST_F(AdBehaviours, AWindowThatStopsTimeRestoresScaleOneWhateverItWas) {
  // Starting from 0 tells two behaviours apart: putting back the earlier scale would leave 0,
  // while the window sets 1.
  eng::Time::SetScale(0);
  auto window = Hidden(u"Window");
  window->AddComponent<SetWindowTime>();
  window->SetActive(true);
  EXPECT_EQ(eng::Time::Scale(), 0.0f);
  window->SetActive(false);
  EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(AdBehaviours, TheNoAdsNoticeGoesAfterTwoAndAHalfSecondsOfGameTime) {
  auto canvas = SceneObject::Create(u"NoAds")->AddComponent<NoAdsCanvas>();
  canvas->noAdsPanel = Hidden(u"Panel");
  EXPECT_TRUE(NoAdsCanvas::Instance() == canvas);
  EXPECT_TRUE(canvas->GetSceneObject()->IsPersistent());
  canvas->ShowNoAds();
  EXPECT_TRUE(canvas->noAdsPanel->ActiveSelf());
  // 2.5 s is 150 frames; the checks stand at 149 and 151.
  harness.Step(149);
  EXPECT_TRUE(canvas->noAdsPanel->ActiveSelf());
  harness.Step(2);
  EXPECT_FALSE(canvas->noAdsPanel->ActiveSelf());
}

// Scene 0 of a failed level: a controller, the panel's Replay button and the video button linked to both.
class VideoSkip : public AdBehaviours {
 protected:
  VideoSkip() {
    InstallToolkitHost();
    Gc::Level = 3;
    ExtData::Set(Data::Level, 3);
    UIButton::replayAd = [] { SDKManager::Instance()->ShowHidenVideo(); };
    // This function runs on every load, so button refers to the newest scene's button, and loads
    // is 1 once the constructor is done.
    LoadScene([this] {
      auto gc = SceneObject::Create(u"Gc")->AddComponent<Gc>();
      gc->SetEnabled(false);
      auto replay = SceneObject::Create(u"Replay")->AddComponent<UIButton>();
      replay->type = UIButtonType::Replay;
      auto go = SceneObject::Create(u"Video");
      button = go->AddComponent<eng::Button>();
      auto video = go->AddComponent<VideoClick>();
      video->gc = gc;
      video->click = replay;
      ++loads;
    });
  }

  // Three frames leave room for a reload that the result itself sets off, as a watched video does
  // through the Replay button.
  void Answer(const eng::String& code) {
    ChannelReceiver::Receive(ChannelResult::Video, code);
    harness.Step(3);
  }

  Ref<eng::Button> button;
  int loads = 0;
};

TEST_F(VideoSkip, AWatchedVideoRaisesAndStoresTheLevelOnceAndReloadsIntoIt) {
  Player::boo = false;
  button->onClick.Invoke();
  ASSERT_EQ(fake.Count("ShowVideo"), 1);
  Answer(u"1");
  EXPECT_EQ(Gc::Level, 4);
  EXPECT_EQ(ExtData::I(Data::Level), 4);
  EXPECT_EQ(loads, 2) << "the Replay button reloaded the scene";
  EXPECT_TRUE(Player::boo);
  ASSERT_EQ(fake.Count("ShowHiddenVideo"), 1) << "the replay's hidden video";
  // Two more successes arrive after the skip was spent. Were its action still pending, the level
  // would climb past 4.
  Answer(u"1");
  Answer(u"1");
  EXPECT_EQ(Gc::Level, 4) << "the hidden video's result does not skip again";
  EXPECT_EQ(ExtData::I(Data::Level), 4);
}

TEST_F(VideoSkip, AVideoNotWatchedChangesNothing) {
  for (const char16_t* code : {u"0", u""}) {
    button->onClick.Invoke();
    Answer(code);
    EXPECT_EQ(Gc::Level, 3) << eng::ToUtf8(code);
    EXPECT_EQ(ExtData::I(Data::Level), 3);
    EXPECT_EQ(loads, 1);
  }
}

TEST_F(VideoSkip, AResultAfterTheSceneWentDoesNothing) {
  button->onClick.Invoke();
  // The button that asked is gone when the answer arrives. The load count of 2 comes from this
  // Reload alone; a skip would have raised the level and loaded once more.
  Reload();
  Answer(u"1");
  EXPECT_EQ(Gc::Level, 3);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(harness.CountLogs(u"", eng::LogType::Exception), 0u);
}

class FirstInTest : public AdBehaviours {
 protected:
  FirstInTest() { ChannelReceiver::SetLogin(false); }
  void LoadFirstIn(bool splash, bool banner) {
    LoadScene([splash, banner] {
      auto first = SceneObject::Create(u"FirstIn")->AddComponent<FirstIn>();
      first->ShowSplashOnStart = splash;
      first->ShowBannerOnStart = banner;
    });
  }
};

TEST_F(FirstInTest, LogsInAtEveryStartUntilALoginSucceeds) {
  LoadFirstIn(true, true);
  // Start comes from the fixture, which makes the facade before the scene is loaded.
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"Start", "Login", "ShowSplash", "ShowBanner 0"}));
  Reload();
  EXPECT_EQ(fake.Count("Login"), 2) << "the first login has no answer yet";
  EXPECT_EQ(eng::FindObjectsOfType<FirstIn>().size(), 2u) << "both wait for the login, kept across loads";
  ChannelReceiver::Receive(ChannelResult::LoginSuccess);
  harness.Step(1);
  EXPECT_TRUE(ChannelReceiver::IsLogin());
  Reload();
  EXPECT_EQ(fake.Count("Login"), 2);
  EXPECT_EQ(fake.Count("ShowSplash"), 3);
}

TEST_F(FirstInTest, TheHooksLogTwoLinesEachAndKeepTheLoginFlag) {
  LoadFirstIn(false, false);
  struct Case {
    ChannelResult result;
    const char16_t* english;
    eng::LogType type;
    bool loginAfter;
  };
  // The rows depend on their order, because the login flag carries over: a failed login after a
  // successful one leaves it true, and of these results only SwitchAccount and Logout clear it.
  // Those two are expected as Error lines although their text reports success.
  for (const Case& c : {Case{ChannelResult::LoginSuccess, u"enter the game...", eng::LogType::Info, true},
                        Case{ChannelResult::LoginFailure, u"Login failed!", eng::LogType::Error, true},
                        Case{ChannelResult::StartSuccess, u"SDK Initialization succeeded", eng::LogType::Info, true},
                        Case{ChannelResult::StartFailure, u"SDK initialization failed!", eng::LogType::Error, true},
                        Case{ChannelResult::SwitchAccount, u"Account switching succeeded", eng::LogType::Error, false},
                        Case{ChannelResult::LoginSuccess, u"Login successful", eng::LogType::Info, true},
                        Case{ChannelResult::Logout, u"Account logout succeeded", eng::LogType::Error, false}}) {
    harness.ClearLogs();
    ChannelReceiver::Receive(c.result);
    harness.Step(1);
    ASSERT_EQ(harness.Logs().size(), 2u) << eng::ToUtf8(c.english);
    EXPECT_EQ(harness.Logs()[0].type, c.type);
    EXPECT_EQ(harness.CountLogs(c.english, c.type), 1u);
    EXPECT_EQ(ChannelReceiver::IsLogin(), c.loginAfter) << eng::ToUtf8(c.english);
  }
}

}  // namespace
