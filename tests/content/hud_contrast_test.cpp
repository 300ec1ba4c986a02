// The HUD's texts over the level stay readable on every level's ground.
#include <gtest/gtest.h>

#include <vector>

#include "content/readable_edge.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/outline.hpp"
#include "game/hud/hud_controller.hpp"
#include "tests/content/level_fixture.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/ext_go_children.hpp"

namespace {

// The colour of the ground the level shows.
eng::Color Ground() {
  const auto grounds = Ls::I()->tf()->Find(u"Env/Grounds");
  std::vector<eng::Color> shown;
  for (int i = 0; i < grounds->ChildCount(); ++i) {
    const auto ground = grounds->GetChild(i)->GetSceneObject();
    if (ground->ActiveSelf()) shown.push_back(ground->GetComponent<eng::MeshRenderer>()->SharedMaterial()->GetColor());
  }
  EXPECT_EQ(shown.size(), 1u);
  return shown.empty() ? eng::Color::clear : shown.front();
}

// The countdown, each rating word, the menu's title lines and its start hint keep an edge of at least 3:1 against the level's
// ground and against their own colour, on all fifteen levels (white digits on snow were all but unreadable).
TEST_F(LevelScene, TextsOverTheLevelKeepAReadableEdgeOnEveryGround) {
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE(level);
    Load(level);
    const eng::Color ground = Ground();
    const auto cc = Cc::I();
    cc->Show(cc->hud);
    const auto ratings = eng::Instantiate(Ls::I()->txtPf, cc->hud->GetTransform());
    std::vector<eng::Ref<eng::Text>> texts{cc->time->txt};
    for (const std::u16string_view line : {u"狗狗快递", u"打开门，让狗狗流向每个房间", u"点击开始"})
      texts.push_back(cc->menu->GetTransform()->Find(line)->GetSceneObject()->GetComponent<eng::Text>());
    for (int i = 0; i < ratings->GetTransform()->ChildCount(); ++i) {
      const auto word = ratings->GetTransform()->GetChild(i)->GetSceneObject();
      word->SetActive(true);
      texts.push_back(word->GetComponent<eng::Text>());
    }
    harness.Step(1);
    for (const auto& text : texts) {
      SCOPED_TRACE(eng::ToUtf8(text->GetText()));
      const auto outline = text->GetComponent<eng::Outline>();
      ASSERT_TRUE(outline.Present());
      const eng::Color edge = outline->effectColor;
      EXPECT_GE(ContrastRatio(edge, ground), 3.0f) << eng::ToUtf8(Velmor::ExtTypeCast::tS(ground));
      EXPECT_GE(ContrastRatio(edge, text->GetColor()), 3.0f);
      EXPECT_EQ(edge.a, 1.0f);
      EXPECT_GE(outline->effectDistance.x, 1.0f) << "wide enough to see";
    }
  }
}

// The player's own row of the HUD leaderboard: its name and its score read at 3:1 or better against the row as it
// shows over each level's ground (its background blended over the ground).
TEST_F(LevelScene, ThePlayersRowOfTheHudBoardReadsOnEveryGround) {
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE(level);
    Load(level);
    const eng::Color ground = Ground();
    const auto cc = Cc::I();
    cc->Play();
    harness.Step(1);
    int rows = 0;
    for (const auto& row : Velmor::ExtGo::ChildGos(cc->leaderBoard->go())) {
      const auto name = row->GetTransform()->Find(u"Name")->GetSceneObject()->GetComponent<eng::Text>();
      if (!row->ActiveSelf() || !name->GetText().ends_with(Gc::PlayerName)) continue;
      ++rows;
      const eng::Color bg = row->GetComponent<eng::Image>()->GetColor();
      eng::Color shown = eng::Color::Lerp(ground, bg, bg.a);
      shown.a = 1;
      const auto score = row->GetTransform()->Find(u"Score")->GetSceneObject()->GetComponent<eng::Text>();
      for (const auto& text : {name, score}) {
        EXPECT_GE(ContrastRatio(text->GetColor(), shown), 3.0f)
            << eng::ToUtf8(text->GetText()) << " in " << eng::ToUtf8(Velmor::ExtTypeCast::tS(text->GetColor()))
            << " on " << eng::ToUtf8(Velmor::ExtTypeCast::tS(shown));
      }
    }
    EXPECT_EQ(rows, 1) << "the player's row";
  }
}

}  // namespace
