/*
 * Builds the canvas UI in code and links its parts to the HUD and audio controllers. Ui and Cover
 * make a placed or a stretched rectangle, Paint and Write put an image or a text on it, and Btn,
 * Entry, Panel and Board combine these into controls. BuildHud registers the dot templates, makes
 * the canvas, then runs the screen builders and stores their results in cc. The returned HudScene
 * gathers the tap areas and the vibration toggle on the way. Sizes and offsets are in units of the
 * 540 by 960 reference resolution.
 */
#include "content/hud_scene.hpp"

#include "content/parts.hpp"
#include "content/readable_edge.hpp"
#include "content/settings_scene.hpp"
#include "content/ui_parts.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/game_over_enable.hpp"
#include "game/hud/text_floor.hpp"
#include "game/hud/ui_button.hpp"

namespace {

using eng::Color;
using eng::Ref;
using eng::SceneObject;
using eng::Vector2;

const Color dim = Rgb(0, 0, 0, 0.55f);
const Color card = Rgb(250, 247, 240);
const Color ink = Rgb(55, 71, 79);
const Color white = Rgb(255, 255, 255);
const Color orange = Rgb(255, 152, 0);
const Color green = Rgb(76, 175, 80);
const Color blue = Rgb(33, 150, 243);
const Color grey = Rgb(176, 190, 197);

// Anchor and pivot points of a rectangle.
constexpr Vector2 top{0.5f, 1}, topRight{1, 1}, bottom{0.5f, 0}, bottomLeft{0, 0};

}  // namespace

// Both anchors and the pivot sit at the same point, so pos is the offset between that point of the
// parent and the same point of the rectangle. With topRight and {-16, -24}, the rectangle's top
// right corner lies 16 left of and 24 below the parent's.
Ref<SceneObject> Ui(const Ref<SceneObject>& parent, eng::String name, Vector2 size, Vector2 pos, Vector2 at) {
  auto go = Child(parent, std::move(name));
  auto rect = go->AddComponent<eng::RectTransform>();
  rect->SetAnchorMin(at);
  rect->SetAnchorMax(at);
  rect->SetPivot(at);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return go;
}

// Anchors in opposite corners with a zero size delta make the rectangle follow the parent's size.
// A negative delta set afterwards insets it, as Entry does.
Ref<SceneObject> Cover(const Ref<SceneObject>& parent, eng::String name) {
  auto go = Child(parent, std::move(name));
  auto rect = go->AddComponent<eng::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return go;
}

Ref<eng::Image> Paint(const Ref<SceneObject>& go, Color color) {
  auto img = go->AddComponent<eng::Image>();
  img->SetColor(color);
  return img;
}

Ref<eng::Text> Write(const Ref<SceneObject>& go, eng::String text, int size, Color color, eng::TextAnchor align) {
  auto txt = go->AddComponent<eng::Text>();
  txt->SetText(std::move(text));
  txt->SetFontSize(size);
  txt->SetColor(color);
  txt->SetAlignment(align);
  // Text takes no pointer hits, so a tap on a caption reaches the image of the button or field
  // beneath it.
  txt->SetRaycastTarget(false);
  return txt;
}

Ref<eng::Text> Label(const Ref<SceneObject>& parent, eng::String text, int size, Color color, Vector2 boxSize,
                     Vector2 pos, Vector2 at) {
  // The text also serves as the object's name; it is needed twice, so it is copied rather than
  // moved.
  return Write(Ui(parent, text, boxSize, pos, at), text, size, color);
}

// The caption's font is 45% of the button's height, cut to a whole number: a height of 96 gives
// 43, 72 gives 32. Callers reach the button's object through the returned image, for instance to
// hide it.
Ref<eng::Image> Btn(const Ref<SceneObject>& parent, eng::String name, eng::String caption, UIButtonType type,
                    Color color, Vector2 size, Vector2 pos, Vector2 at) {
  auto go = Ui(parent, std::move(name), size, pos, at);
  auto img = Paint(go, color);
  go->AddComponent<eng::Shadow>()->effectDistance = {0, -4};
  auto ui = go->AddComponent<UIButton>();
  ui->type = type;
  // The listener runs long after this function returns, so it holds its own reference to the
  // UIButton.
  go->AddComponent<eng::Button>()->onClick.AddListener([ui] { ui->Click(); });
  Write(Cover(go, u"Text"), std::move(caption), static_cast<int>(size.y * 0.45f), white);
  return img;
}

Ref<eng::InputField> Entry(const Ref<SceneObject>& go, int fontSize, Color ink) {
  auto input = go->AddComponent<eng::InputField>();
  auto text = Write(Cover(go, u"Text"), u"", fontSize, ink);
  // On the stretched rectangle this is relative to the parent: a field 320 wide leaves 304 for the
  // text.
  text->GetRectTransform().SetSizeDelta({-16, 0});  // clear of the field's sides
  text->SetBestFit(true);                           // a long text shrinks to stay on the field's line
  input->SetTextComponent(text);
  const Vector2 leftMiddle{0, 0.5f};
  // A font size of 30 gives a caret 36 high and a selection 40 high.
  const float lineHeight = static_cast<float>(fontSize) * 1.2f;
  input->SetCaret(Paint(Ui(text->GetSceneObject(), u"Caret", {3, lineHeight}, {0, 0}, leftMiddle), ink));
  // Starts with zero width, so nothing is highlighted at first; the low alpha keeps the text
  // readable under it.
  input->SetSelectionHighlight(Paint(Ui(text->GetSceneObject(), u"Selection", {0, lineHeight + 4}, {0, 0}, leftMiddle),
                                     Rgb(66, 165, 245, 0.4f)));
  return input;
}

// Returns the full-screen dimmer, not the card. The card must stay its first child, because the
// panel builders fetch it with GetChild(0).
Ref<SceneObject> Panel(const Ref<SceneObject>& canvas, eng::String name, Vector2 cardSize) {
  auto panel = Cover(canvas, std::move(name));
  Paint(panel, dim);
  auto box = Ui(panel, u"Card", cardSize, {0, 0});
  Paint(box, card);
  box->AddComponent<eng::Shadow>()->effectDistance = {0, -8};
  return panel;
}

namespace {

// A leaderboard of rows stacked from the top: the row's image, a "Name" and a "Score" text.
Ref<LeaderBoard> Board(const Ref<SceneObject>& parent, bool isHud, int rows, Vector2 rowSize, Vector2 pos,
                       Vector2 at) {
  // Exactly as tall as its rows: 4 rows of 34 make 136, 8 rows of 48 make 384.
  auto go = Ui(parent, u"LeaderBoard", {rowSize.x, rowSize.y * static_cast<float>(rows)}, pos, at);
  const int font = static_cast<int>(rowSize.y * 0.5f);
  for (int i = 0; i < rows; ++i) {
    // Rows hang from the board's top edge, each one row height below the last: with a height of
    // 34, the row at i = 2 sits at -68.
    auto row = Ui(go, u"Row", rowSize, {0, -rowSize.y * static_cast<float>(i)}, top);
    // Fully clear, so a row has no ground of its own until a colour is set on this image.
    Paint(row, Color(0, 0, 0, 0));
    // The name starts 12 from the left and leaves 80 for the score column: in a row 270 wide it
    // gets 190.
    auto name = Write(Ui(row, u"Name", {rowSize.x - 80, rowSize.y}, {12, 0}, {0, 0.5f}), u"", font, white,
                      eng::TextAnchor::MiddleLeft);
    auto score = Write(Ui(row, u"Score", {60, rowSize.y}, {-12, 0}, {1, 0.5f}), u"", font, isHud ? white : ink,
                       eng::TextAnchor::MiddleRight);
    // An edge that contrasts with each text's colour, so the records' colours read on any panel or level behind;
    // a long name shrinks to stay on its row's line, down to a size that still reads, and is cut beyond it.
    for (const auto& text : {name, score}) {
      AddReadableEdge(text->GetSceneObject(), 1.5f);
      text->SetWordWrap(false);
      text->SetBestFit(true);
      text->GetSceneObject()->AddComponent<TextFloor>();
    }
  }
  // Rows are collected when the board is created, so its links are set first.
  go->SetActive(false);
  auto board = go->AddComponent<LeaderBoard>();
  board->isHud = isHud;
  board->nameChild = u"Name";
  // Only the HUD board sets a format with the place in it; the boards on the result panels keep
  // the component's default.
  if (isHud) board->nameFormat = u"(place)  (name)";
  board->scoreChild = u"Score";
  go->SetActive(true);
  return board;
}

constexpr std::u16string_view levelDotPath = u"Hud/LevelDot";
constexpr std::u16string_view stageDotPath = u"Hud/StageDot";

// A dot template: a ring with the state image as its first child; with a caption for the level dots.
Ref<SceneObject> BuildDot(float size, bool withLevel) {
  auto go = Ui(nullptr, withLevel ? u"LevelDot" : u"StageDot", {size, size}, {0, 0});
  Paint(go, Rgb(0, 0, 0, 0.25f));
  // 8 smaller than the ring's image, which leaves 4 visible on each side: a dot of 72 holds a
  // state image of 64.
  Paint(Ui(go, u"State", {size - 8, size - 8}, {0, 0}), grey);
  auto stage = go->AddComponent<Stage>();
  if (withLevel) {
    // Inside the state image, clear of the ring: a long level number shrinks into that.
    const float inner = size - 16;
    // Only level dots have this text; on stage dots levelTxt is never assigned here.
    stage->levelTxt = Write(Ui(go, u"Level", {inner, inner}, {0, 0}), u"", static_cast<int>(size * 0.45f), ink);
    stage->levelTxt->SetBestFit(true);
  }
  return go;
}

Ref<SceneObject> BuildMenu(const Ref<SceneObject>& canvas, HudScene& scene) {
  auto menu = Cover(canvas, u"Menu");
  // The full-screen image is pushed first and the play button last, so tapAreas holds them in that
  // order.
  scene.tapAreas.push_back(Paint(menu, Rgb(0, 0, 0, 0.2f)));
  AddEdgeOverScene(Label(menu, u"狗狗快递", 72, white, {500, 110}, {0, -150}, top)->GetSceneObject());
  AddEdgeOverScene(Label(menu, u"打开门，让狗狗流向每个房间", 26, white, {500, 40}, {0, -250}, top)->GetSceneObject());

  auto field = Ui(menu, u"PlayerName", {320, 64}, {0, 250}, bottom);
  Paint(field, Rgb(255, 255, 255, 0.9f));
  // Entry creates the field's text, caret and selection; the limit and the placeholder are added
  // here, as they are particular to the name field.
  auto input = Entry(field, 30, ink);
  input->SetCharacterLimit(12);
  input->SetPlaceholder(Write(Cover(field, u"Placeholder"), u"你的名字", 30, Rgb(120, 144, 156, 0.7f)));

  scene.tapAreas.push_back(Btn(menu, u"Play", u"开始", UIButtonType::Play, orange, {260, 96}, {0, 110}, bottom));
  return menu;
}

Ref<SceneObject> BuildHudRoot(const Ref<SceneObject>& canvas, const Ref<Cc>& cc) {
  auto hud = Cover(canvas, u"Hud");

  // The level bar and the time over the level, the leaderboard under it: the level's rooms fill the band between.
  auto bar = Ui(hud, u"LevelBar", {400, 80}, {0, -50}, top);
  auto levelBar = bar->AddComponent<LevelBar>();
  levelBar->isStage = true;
  // Both dot templates must already be registered under these paths, which is why BuildHud adds
  // them before it calls this function.
  levelBar->stgLvlPf = eng::Resources::Load<Stage>(levelDotPath);
  levelBar->stgPf = eng::Resources::Load<Stage>(stageDotPath);
  cc->levelBar = levelBar;

  auto time = Ui(hud, u"Time", {200, 50}, {0, -110}, top);
  cc->time = time->AddComponent<HudTime>();
  cc->time->txt = Write(time, u"00:00", 36, white);
  // The time stands directly over the level with no card behind it, so it gets an edge as the
  // menu's titles do.
  AddEdgeOverScene(time);

  cc->leaderBoard = Board(hud, true, 4, {270, 34}, {12, 12}, bottomLeft);
  Btn(hud, u"Pause", u"II", UIButtonType::Pause, Rgb(0, 0, 0, 0.35f), {72, 72}, {-16, -24}, topRight);
  return hud;
}

// The volume slider: a track, a fill from the left and a round handle.
Ref<eng::Slider> Volume(const Ref<SceneObject>& parent, Vector2 pos) {
  auto go = Ui(parent, u"Volume", {300, 36}, pos);
  Paint(go, grey);
  auto fill = Cover(go, u"Fill");
  Paint(fill, blue);
  auto track = Cover(go, u"Track");
  // The handle is 44 high on a track of 36, so it sticks out by 4 above and below.
  auto handle = Ui(track, u"Handle", {44, 44}, {0, 0});
  Paint(handle, white)->GetSceneObject()->AddComponent<eng::Shadow>();
  auto slider = go->AddComponent<eng::Slider>();
  // Both rectangles have to exist before they are handed over, hence the slider component comes
  // last.
  slider->SetFillRect(fill->GetComponent<eng::RectTransform>());
  slider->SetHandleRect(handle->GetComponent<eng::RectTransform>());
  return slider;
}

Ref<eng::Toggle> Vibration(const Ref<SceneObject>& parent, Vector2 pos) {
  auto go = Ui(parent, u"Vibration", {56, 56}, pos);
  Paint(go, grey);
  auto check = Ui(go, u"Check", {40, 40}, {0, 0});
  auto toggle = go->AddComponent<eng::Toggle>();
  // The check image is the toggle's graphic; the grey square behind it is separate and stays as
  // the box.
  toggle->SetGraphic(Paint(check, green));
  return toggle;
}

Ref<SceneObject> BuildPause(const Ref<SceneObject>& canvas, const Ref<Ac>& ac, HudScene& scene) {
  auto pause = Panel(canvas, u"Pause", {440, 560});
  // The card, which Panel makes as the first child; the controls go on it rather than on the
  // dimmer.
  auto box = pause->GetTransform()->GetChild(0)->GetSceneObject();
  Label(box, u"暂停", 52, ink, {400, 80}, {0, -30}, top);
  Label(box, u"音量", 28, ink, {300, 40}, {0, 110});
  // BuildMainScene keeps the audio object inactive until BuildHud has returned, so the slider is
  // linked by the time that object is activated.
  ac->audioSoure = Volume(box, {0, 60});
  Label(box, u"震动", 28, ink, {120, 56}, {-60, -20});
  scene.vibration = Vibration(box, {60, -20});
  Btn(box, u"Resume", u"继续", UIButtonType::Resume, green, {300, 80}, {0, 130}, bottom);
  Btn(box, u"Replay", u"重玩", UIButtonType::Replay, orange, {300, 80}, {0, 30}, bottom);
  return pause;
}

// A game-over panel; its replay button shows up 3 s after the panel.
Ref<GameOver> BuildGameOver(const Ref<SceneObject>& canvas, eng::String name, eng::String title) {
  auto panel = Panel(canvas, std::move(name), {460, 680});
  auto box = panel->GetTransform()->GetChild(0)->GetSceneObject();
  Label(box, std::move(title), 52, Rgb(229, 57, 53), {420, 80}, {0, -30}, top);
  auto gameOver = panel->AddComponent<GameOver>();
  // Eight rows of 48 starting 130 below the card's top end at 514; the replay button's top is at
  // 680 - 30 - 80 = 570, which leaves a gap of 56. More or taller rows would run into the button.
  gameOver->leaderBoard = Board(box, false, 8, {400, 48}, {0, -130}, top);
  auto replay = Btn(box, u"Replay", u"再来一次", UIButtonType::Replay, orange, {300, 80}, {0, 30}, bottom);
  // Hidden at the start and handed to GameOverEnable, which holds the reference for showing it
  // later.
  replay->GetSceneObject()->SetActive(false);
  panel->AddComponent<GameOverEnable>()->Game = replay->GetSceneObject();
  return gameOver;
}

// The replay button here is left active, unlike the ones on the game-over and level-completed
// panels.
Ref<NewBest> BuildNewBest(const Ref<SceneObject>& canvas) {
  auto panel = Panel(canvas, u"NewBest", {440, 420});
  auto box = panel->GetTransform()->GetChild(0)->GetSceneObject();
  Label(box, u"新纪录！", 56, orange, {400, 90}, {0, -60}, top);
  Btn(box, u"Replay", u"再来一次", UIButtonType::Replay, orange, {300, 80}, {0, 40}, bottom);
  return panel->AddComponent<NewBest>();
}

// The level-completed panel: its card pops in; the next-level button shows up 3 s after the panel.
Ref<LevelCompleted> BuildLevelCompleted(const Ref<SceneObject>& canvas) {
  auto panel = Panel(canvas, u"LevelCompleted", {460, 680});
  auto box = panel->GetTransform()->GetChild(0)->GetSceneObject();
  auto levelCompleted = panel->AddComponent<LevelCompleted>();
  auto level = Ui(box, u"Level", {420, 80}, {0, -30}, top);
  levelCompleted->level = level->AddComponent<FormatTxt>();
  // The text starts empty; FormatTxt gets the reference to it so that the title can be filled in
  // later.
  levelCompleted->level->txt = Write(level, u"", 52, green);
  levelCompleted->leaderBoard = Board(box, false, 8, {400, 48}, {0, -130}, top);
  auto next = Btn(box, u"Next", u"下一关", UIButtonType::Replay, green, {300, 80}, {0, 30}, bottom);
  next->GetSceneObject()->SetActive(false);
  // Here the panel's own component takes the hidden button, where the game-over panels use a
  // separate GameOverEnable.
  levelCompleted->Game = next->GetSceneObject();
  return levelCompleted;
}

}  // namespace

// Writes straight into cc and ac, so both must be valid. The screens made by the builders above
// are left active; choosing which one shows is up to other code.
HudScene BuildHud(const Ref<Cc>& cc, const Ref<Ac>& ac) {
  eng::Resources::AddTemplate(levelDotPath, [] { return BuildDot(72, true); });
  eng::Resources::AddTemplate(stageDotPath, [] { return BuildDot(40, false); });
  HudScene scene;
  auto canvas = Child(nullptr, u"Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  // The menu and pause builders also write to scene, so it is complete only after both have run.
  cc->menu = BuildMenu(canvas, scene);
  cc->hud = BuildHudRoot(canvas, cc);
  cc->gameOverComplete = BuildGameOver(canvas, u"GameOverComplete", u"游戏结束");
  cc->gameOverUnCompleted = BuildGameOver(canvas, u"GameOverUnCompleted", u"挑战失败");
  cc->newBest = BuildNewBest(canvas);
  cc->levelCompleted = BuildLevelCompleted(canvas);
  cc->pause = BuildPause(canvas, ac, scene);
  BuildSettings(canvas, cc);
  return scene;
}
