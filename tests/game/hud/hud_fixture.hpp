#pragma once
// A harness with a game controller that never runs its start-up (disabled) and the HUD controller, plus small
// UI builders for the widgets under test.
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/view_box.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/toolkit_host.hpp"

// Harness options whose screen is the game's view in a window of that size.
inline eng::HarnessOptions InAWindow(eng::Vector2Int window) {
  const eng::ViewBox view = eng::FitView(window.x, window.y);
  return {.screenWidth = view.width, .screenHeight = view.height};
}

class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    InstallToolkitHost();
    gc = eng::SceneObject::Create(u"Gc")->AddComponent<Gc>();
    gc->SetEnabled(false);
    cc = Cc::I();
    Gc::State = GameState::Playing;
    harness.Step(1);  // the HUD controller's start-up
  }

  // A UI object of that size under parent (at the root for null).
  static eng::Ref<eng::SceneObject> Ui(const eng::Ref<eng::SceneObject>& parent, eng::Vector2 size = {100, 100},
                                       const char16_t* name = u"Ui") {
    auto go = eng::SceneObject::Create(name);
    if (parent.Present()) go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->AddComponent<eng::RectTransform>()->SetSizeDelta(size);
    return go;
  }
  static eng::Ref<eng::Text> TextUi(const eng::Ref<eng::SceneObject>& parent, const char16_t* name = u"Text") {
    return Ui(parent, {100, 30}, name)->AddComponent<eng::Text>();
  }
  // A board of rows, each with its image and a "Name" and a "Score" text; the board's height is rows x 100.
  static eng::Ref<LeaderBoard> Board(bool isHud, int rows) {
    auto go = Ui(nullptr, {300, 100.0f * static_cast<float>(rows)}, u"Board");
    for (int i = 0; i < rows; ++i) {
      auto row = Ui(go, {300, 100}, u"Row");
      row->AddComponent<eng::Image>();
      TextUi(row, u"Name");
      TextUi(row, u"Score");
    }
    go->SetActive(false);  // links first, rows are collected on creation
    auto board = go->AddComponent<LeaderBoard>();
    board->isHud = isHud;
    board->nameChild = u"Name";
    board->nameFormat = u"(place) (name)";
    board->scoreChild = u"Score";
    go->SetActive(true);
    return board;
  }
  static eng::Ref<eng::SceneObject> Row(const eng::Ref<LeaderBoard>& board, int i) {
    return board->tf()->GetChild(i)->GetSceneObject();
  }
  static eng::String RowName(const eng::Ref<LeaderBoard>& board, int i) {
    return Row(board, i)->GetTransform()->Find(u"Name")->GetSceneObject()->GetComponent<eng::Text>()->GetText();
  }
  static bool Shown(const eng::Ref<eng::Component>& c) { return c->GetSceneObject()->ActiveSelf(); }

  eng::Harness harness;
  eng::Ref<Gc> gc;
  eng::Ref<Cc> cc;
};
