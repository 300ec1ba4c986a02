#include "content/ads_scene.hpp"

#include "content/parts.hpp"
#include "content/ui_parts.hpp"
#include "engine/core/finders.hpp"
#include "engine/device/desktop_channel.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/shadow.hpp"
#include "game/hud/game_over_enable.hpp"
#include "services/ad_manager.hpp"
#include "services/first_in.hpp"
#include "services/panel_ads_ctrl.hpp"
#include "services/sdk_manager.hpp"
#include "services/video_click.hpp"

namespace {

using eng::Color;
using eng::Ref;
using eng::SceneObject;

const Color ink{55 / 255.0f, 71 / 255.0f, 79 / 255.0f, 1};
const Color white{1, 1, 1, 1};
const Color paper{250 / 255.0f, 247 / 255.0f, 240 / 255.0f, 0.96f};
const Color blue{33 / 255.0f, 150 / 255.0f, 243 / 255.0f, 1};
constexpr eng::Vector2 top{0.5f, 1}, bottom{0.5f, 0};

// A hidden object covering the canvas.
Ref<SceneObject> Placeholder(const Ref<SceneObject>& canvas, eng::String name) {
  auto go = Cover(canvas, std::move(name));
  go->SetActive(false);
  return go;
}

// A hidden card near the top of the screen holding the text, clear of the level in the middle; it takes no
// clicks, so the game's buttons under it still work.
Ref<SceneObject> Notice(const Ref<SceneObject>& canvas, eng::String name, eng::String text, eng::Vector2 cardSize,
                        int fontSize) {
  auto card = Ui(canvas, std::move(name), cardSize, {0, -24}, top);
  Paint(card, paper)->SetRaycastTarget(false);
  card->AddComponent<eng::Shadow>()->effectDistance = {0, -6};
  Label(card, std::move(text), fontSize, ink, {cardSize.x - 32, cardSize.y - 24}, {0, 0})->SetWordWrap(true);
  card->SetActive(false);
  return card;
}

void BuildAdManager(const Ref<SceneObject>& canvas) {
  auto ads = canvas->AddComponent<ADManager>();
  ads->banner = Placeholder(canvas, u"Banner");
  ads->inter = Placeholder(canvas, u"Inter");
  ads->video = Placeholder(canvas, u"Video");
  ads->bigNative = Placeholder(canvas, u"BigNative");
  ads->hidenVideo = Placeholder(canvas, u"HidenVideo");
  ads->NoVideoAdv = Notice(canvas, u"NoVideoAdv", u"暂无视频，请稍后再试", {420, 90}, 30);
  ads->HealthWindows = Notice(canvas, u"HealthWindows",
                              u"健康游戏忠告\n抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
                              u"适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。",
                              {500, 230}, 24);
  ads->IsonHealth = true;
}

// A game-over panel's video button, below its card: a watched video skips the failed level through the panel's
// replay button.
void BuildVideoButton(const Ref<GameOver>& gameOver, const Ref<Gc>& gc) {
  auto panel = gameOver->GetSceneObject();
  auto go = Ui(panel, u"VideoSkip", {340, 84}, {0, 36}, bottom);
  Paint(go, blue);
  go->AddComponent<eng::Button>();
  auto video = go->AddComponent<VideoClick>();
  video->gc = gc;
  video->click = panel->GetComponent<GameOverEnable>()->Game->GetComponent<UIButton>();
  Write(Cover(go, u"Text"), u"看视频跳过本关", 34, white);
}

// Each result panel asks for the banner again and, from the second panel ever shown on, an interstitial. The
// panels start hidden, so that only showing one counts.
void AddPanelAds(const Ref<eng::Component>& panel) {
  auto go = panel->GetSceneObject();
  auto ads = go->AddComponent<PanelAdsCtrl>();
  ads->_showBanner = true;
  ads->_showInter = true;
  ads->firstTimesHide = true;
  ads->storeKeyName = u"FirstPanelAds";
  ads->storeIntegerCompare = 0;
  go->SetActive(false);
}

}  // namespace

void BuildAdsScene(const eng::AppOptions& options, const Ref<Cc>& cc, const Ref<Gc>& gc) {
  eng::DesktopChannel::SetAnswers(options.ads);
  UIButton::replayAd = [] { SDKManager::Instance()->ShowHidenVideo(); };
  // The first start's FirstIn survives the scene loads that follow and stands in for the scene's own.
  if (eng::FindObjectOfType<FirstIn>().IsNull())
    Child(nullptr, u"FirstIn")->AddComponent<FirstIn>()->ShowBannerOnStart = true;

  auto canvas = Child(nullptr, u"AdCanvas");
  auto layer = canvas->AddComponent<eng::Canvas>();
  layer->referenceResolution = {540, 960};
  layer->sortingOrder = 10;
  BuildAdManager(canvas);

  BuildVideoButton(cc->gameOverComplete, gc);
  BuildVideoButton(cc->gameOverUnCompleted, gc);
  AddPanelAds(cc->gameOverComplete);
  AddPanelAds(cc->gameOverUnCompleted);
  AddPanelAds(cc->newBest);
  AddPanelAds(cc->levelCompleted);
}
