/*
 * Plays the channel SDK on a machine that has none: account calls hand their result straight to
 * ChannelReceiver, ad calls put up a timed card, and requests such as payments or archives are
 * only logged. The configured AdAnswers decides both whether an ad is ready and which code a video
 * reports. A video runs from ShowVideo through ShowCard to an AdCard, whose OnFrame sends the
 * Video result when its time is up. The answers live in the device module's state, so instances
 * share them and an engine reset returns them to Friendly.
 */
#include "engine/device/desktop_channel.hpp"

#include <optional>

#include "engine/core/destroy.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/device/device_state.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace eng {

using detail::DeviceState;
using detail::ModuleState;

namespace {

constexpr float adSeconds = 1.0f;
constexpr float videoSeconds = 2.0f;

// The card on screen: closes after its real-time duration and then reports the video result it carries.
class AdCard final : public Behaviour {
 public:
  // Real time at which the card goes away. ShowCard overwrites the 0 at once, as a card left at 0
  // would close on its first frame.
  float closesAt = 0.0f;
  // Empty for ads that report nothing when they close, such as the splash and the interstitial.
  std::optional<String> videoCode;

  void OnFrame() override {
    if (Time::RealNow() < closesAt) return;
    if (videoCode) ChannelReceiver::Receive(ChannelResult::Video, *videoCode);
    // The component sits on the card's root, so this takes the canvas and everything under it away
    // too.
    Destroy(GetSceneObject());
  }
};

void Note(std::u16string_view request) { Log::Info(u"channel stand-in: " + String(request)); }

// Anchors are fractions of the parent. Equal anchors make size the box's own size, as for the 360
// by 220 card; anchors of 0 and 1 with a zero size stretch it over the parent, as for the dim.
Ref<SceneObject> Rect(const Ref<SceneObject>& parent, String name, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 size) {
  auto go = SceneObject::Create(std::move(name));
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  auto rect = go->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, 0});
  return go;
}

void Write(const Ref<SceneObject>& parent, String text, Vector2 at, int size) {
  // The text names the object here and is moved into the label below, so this use must come first.
  // The box is one and a half times the font size high: 96 for size 64, 39 for size 26.
  auto go = Rect(parent, text, at, at, {300, static_cast<float>(size) * 1.5f});
  auto label = go->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
}

// A dimmed screen with a card saying "Ad" and what kind, above every other canvas, kept across scene loads. It
// takes no clicks: the game's buttons under it still work.
void ShowCard(std::u16string_view kind, float seconds, std::optional<String> videoCode = std::nullopt) {
  Note(u"showing " + String(kind));
  auto root = SceneObject::Create(u"Ad");
  root->DontDestroyOnLoad();
  auto canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {540, 960};
  canvas->sortingOrder = 1000;
  auto dim = Rect(root, u"Dim", {0, 0}, {1, 1}, {0, 0});
  auto shade = dim->AddComponent<Image>();
  shade->SetColor(Color(0, 0, 0, 0.6f));
  shade->SetRaycastTarget(false);
  auto card = Rect(dim, u"Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 220});
  auto face = card->AddComponent<Image>();
  face->SetColor(Color(1, 1, 1, 1));
  face->SetRaycastTarget(false);
  Write(card, u"Ad", {0.5f, 0.6f}, 64);
  Write(card, String(kind), {0.5f, 0.25f}, 26);
  auto timer = root->AddComponent<AdCard>();
  // A rewarded video shown at real time 10 closes in the first frame at or after 12.
  timer->closesAt = Time::RealNow() + seconds;
  timer->videoCode = std::move(videoCode);
}

bool Available() { return DesktopChannel::Answers() != AdAnswers::None; }

// Read when the card is made, so changing the answers while a video is on screen leaves its result
// as it was.
String VideoCode() { return DesktopChannel::Answers() == AdAnswers::Fail ? u"0" : u"1"; }

}  // namespace

void DesktopChannel::SetAnswers(AdAnswers answers) { ModuleState<DeviceState>().channel.answers = answers; }

AdAnswers DesktopChannel::Answers() { return ModuleState<DeviceState>().channel.answers; }

// Reporting from inside the call is fine here and in the account calls below, because the receiver
// holds the result back until a later frame.
void DesktopChannel::Start() { ChannelReceiver::Receive(ChannelResult::StartSuccess); }

void DesktopChannel::Login() { ChannelReceiver::Receive(ChannelResult::LoginSuccess); }

void DesktopChannel::SwitchAccount() { ChannelReceiver::Receive(ChannelResult::SwitchAccount); }

void DesktopChannel::Logout() { ChannelReceiver::Receive(ChannelResult::Logout); }

void DesktopChannel::ShowSplash() {
  if (Available()) ShowCard(u"splash", adSeconds);
}

void DesktopChannel::ShowBanner(const String&) { Note(u"banner shown"); }

void DesktopChannel::HideBanner() { Note(u"banner hidden"); }

bool DesktopChannel::IsInterReady() { return Available(); }

void DesktopChannel::ShowInter() {
  if (Available()) ShowCard(u"interstitial", adSeconds);
}

bool DesktopChannel::IsVideoReady() { return Available(); }

// Under AdAnswers::None no card is made, and so no Video result follows. Fail still shows the card
// for its full time and then reports "0".
void DesktopChannel::ShowVideo() {
  if (Available()) ShowCard(u"rewarded video", videoSeconds, VideoCode());
}

bool DesktopChannel::IsHiddenVideoReady() { return Available(); }

void DesktopChannel::ShowHiddenVideo() {
  if (Available()) ShowCard(u"video", adSeconds, VideoCode());
}

bool DesktopChannel::IsBigNativeReady() { return Available(); }

void DesktopChannel::ShowBigNative() {
  if (Available()) ShowCard(u"native", adSeconds);
}

void DesktopChannel::HideBigNative() { Note(u"native hidden"); }

void DesktopChannel::Exit() {
  Note(u"exit");
  Platform::RequestQuit();
}

void DesktopChannel::GetGift(const String& code) { Note(u"gift code " + code); }

void DesktopChannel::Pay(int price, const String& productId, const String&, const String&) {
  Note(u"payment of " + FromUtf8(std::to_string(price)) + u" for " + productId);
}

void DesktopChannel::SetPropDeliveredComplete(const String& orderId) { Note(u"order delivered " + orderId); }

void DesktopChannel::QueryGameData(const String& url) { Note(u"game data query " + url); }

void DesktopChannel::SetGameArchive(const String& version, const String&) { Note(u"archive set " + version); }

void DesktopChannel::GetGameArchive(const String& version) { Note(u"archive read " + version); }

void DesktopChannel::ClearGameArchive(const String& version) { Note(u"archive cleared " + version); }

void DesktopChannel::CustomEvent(const String& event) { Note(u"event " + event); }

void DesktopChannel::CustomEvents(const String& key, const String& value) { Note(u"event " + key + u"=" + value); }

void DesktopChannel::GetBlockedWords(const String& text) { Note(u"blocked words of " + text); }

int DesktopChannel::ChannelValue() { return 0; }

}  // namespace eng
