/*
 * Lays out the settings panel and collects its row controls with their data keys for the component
 * on the panel's root. BuildSettings also reaches into panels built earlier: it puts a button on
 * the pause panel's card and a hint on the menu, so both must exist in cc before the call. Field
 * and Switch supply the two kinds of control a row can have.
 */
#include "content/settings_scene.hpp"

#include "content/readable_edge.hpp"
#include "content/ui_parts.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "game/corner_clearance.hpp"
#include "game/settings_panel.hpp"
#include "game/hud/text_effects.hpp"

namespace {

using eng::Color;
using eng::Ref;
using eng::SceneObject;
using eng::Vector2;
using Velmor::Data;

const Color ink{0.22f, 0.28f, 0.31f, 1};
const Color white{1, 1, 1, 1};
const Color grey{0.69f, 0.75f, 0.77f, 1};
const Color green{0.3f, 0.69f, 0.31f, 1};
const Color blue{0.13f, 0.59f, 0.95f, 1};
const Color red{0.9f, 0.22f, 0.21f, 1};

constexpr Vector2 top{0.5f, 1}, topRight{1, 1}, bottom{0.5f, 0}, bottomLeft{0, 0}, bottomRight{1, 0};
constexpr float rowHeight = 64;
constexpr float controlHeight = 52;
// The height fits the layout below: six rows of 64 starting at 92 end at 476, and the buttons
// begin at 572 - 80 = 492, which leaves a gap of 16.
constexpr Vector2 cardSize{480, 572};

// An "InputField" row control: a white box with its text, caret and selection highlight.
Ref<SceneObject> Field(const Ref<SceneObject>& row) {
  // Anchored at the middle of the row's right edge, so -20 is an inset from the right.
  auto go = Ui(row, u"InputField", {250, controlHeight}, {-20, 0}, {1, 0.5f});
  Paint(go, white);
  Entry(go, 26, ink);
  return go;
}

// A "Toggle" row control: a box with its check mark.
Ref<SceneObject> Switch(const Ref<SceneObject>& row) {
  auto go = Ui(row, u"Toggle", {controlHeight, controlHeight}, {-20, 0}, {1, 0.5f});
  Paint(go, grey);
  // The toggle's graphic is the check mark, not the box, so the box stays visible in both states.
  go->AddComponent<eng::Toggle>()->SetGraphic(Paint(Ui(go, u"Check", {36, 36}, {0, 0}), green));
  return go;
}

}  // namespace

void BuildSettings(const Ref<SceneObject>& canvas, const Ref<Cc>& cc) {
  auto settings = Cover(canvas, u"Settings");
  // Panel returns the full-screen dimmer; its first child is the card, and the rows and buttons go
  // on that.
  auto box = Panel(settings, u"Panel", cardSize)->GetTransform()->GetChild(0)->GetSceneObject();
  const auto card = box->GetComponent<eng::RectTransform>();
  // Replaces the centred placement with the bottom middle; anchors and pivot move together so the
  // card's lower edge stays the reference.
  card->SetAnchorMin(bottom);
  card->SetAnchorMax(bottom);
  card->SetPivot(bottom);
  // Above the lower-left corner whose presses open and close the panel, shrunk to the room there on a small
  // window: no press on a row or a button is a corner press.
  box->AddComponent<CornerClearance>();
  Label(box, u"设置", 44, ink, {440, 60}, {0, -20}, top);

  struct Row {
    const char16_t* label;
    Data key;
    bool isToggle;
  };
  const Row rows[] = {{u"关卡", Data::Level, false}, {u"名字", Data::PlayerName, false},
                      {u"分数", Data::Score, false}, {u"金币", Data::Coin, false},
                      {u"钻石", Data::Diamond, false}, {u"震动", Data::IsVib, true}};
  std::vector<StoreKeyData> datas;
  // Measured down from the card's top: the title takes 20 to 80, and the first row starts 12 below
  // it.
  float y = -92;
  for (const Row& r : rows) {
    auto row = Ui(box, u"Row", {440, rowHeight}, {0, y}, top);
    Label(row, r.label, 28, ink, {160, rowHeight}, {20, 0}, {0, 0.5f});
    // Key and control are paired here, so a new table entry needs no other wiring, but cardSize
    // must grow by rowHeight.
    datas.push_back({r.key, r.isToggle ? Switch(row) : Field(row)});
    y -= rowHeight;
  }
  // Three buttons of 130 in a width of 480 with margins of 24 leave gaps of 21.
  Btn(box, u"Save", u"保存", UIButtonType::Save, green, {130, 60}, {24, 20}, bottomLeft);
  Btn(box, u"Clear", u"清除", UIButtonType::Clear, red, {130, 60}, {0, 20}, bottom);
  Btn(box, u"Done", u"完成", UIButtonType::Done, blue, {130, 60}, {-24, 20}, bottomRight);
  settings->AddComponent<Gs>()->datas = std::move(datas);

  // The result of Find is used unchecked, so the pause panel must have a child named "Card".
  const auto pauseCard = cc->pause->GetTransform()->Find(u"Card")->GetSceneObject();
  Btn(pauseCard, u"Settings", u"设置", UIButtonType::Settings, grey, {110, 56}, {-16, -16}, topRight);

  const auto hint = Label(cc->menu, u"点击开始", 30, white, {300, 44}, {0, 56}, bottom)->GetSceneObject();
  hint->AddComponent<BlinkText>();
  // Comes after Label, which sets the font size the edge is computed from.
  AddEdgeOverScene(hint);
}
