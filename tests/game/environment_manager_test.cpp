/*
 * Checks how columns, buildings and column materials are generated, with scripted numbers in place
 * of random ones so that positions can be worked out by hand. A scripted 0 picks the low end of a
 * range and 1 the high end. The order in which values are drawn is therefore part of what is
 * tested: drawing in another order moves the results.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "game/environment_manager.hpp"

namespace {

class EsTest : public ::testing::Test {
 protected:
  eng::Harness harness;
  eng::ScriptedRandom random;
  // Declared after the random source it refers to, so it is destroyed first and the source
  // outlives its use.
  eng::ScopedRandomSource scope{random};
};

TEST_F(EsTest, ColumnsRiseFromTheFogStartUntilTheRowIsLongEnough) {
  auto pf = eng::SceneObject::Create(u"Column");
  auto parent = eng::SceneObject::Create(u"Columns")->GetTransform();
  // Per column: width, x jitter, height, gap. Widths 2 and 3 with gaps 0.5 and 1 reach 6.5 >= len 6.
  random.Push({0.0f, 1.0f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f});
  // The first column has width 2, x 10 + 1 and top 6. From the fog start at -2 it is 8 high with
  // its centre at y 2, and its z is 2. The second adds the gap 0.5 and its own width 3, giving z
  // 5.5.
  Es::CrtColumns(pf, parent, {10}, 1, {4, 8}, {2, 3}, {0.5f, 1}, {-2, 0}, 6);
  ASSERT_EQ(parent->ChildCount(), 2);
  const auto first = parent->GetChild(0);
  EXPECT_EQ(first->LocalPosition(), eng::Vector3(11, 2, 2));
  EXPECT_EQ(first->LocalScale(), eng::Vector3(2, 8, 2));
  const auto second = parent->GetChild(1);
  EXPECT_EQ(second->LocalPosition(), eng::Vector3(9, 3, 5.5f));
  EXPECT_EQ(second->LocalScale(), eng::Vector3(3, 10, 3));
}

TEST_F(EsTest, ColumnsThatDoNotAdvanceStopTheRow) {
  auto pf = eng::SceneObject::Create(u"Column");
  auto parent = eng::SceneObject::Create(u"Columns")->GetTransform();
  random.Push({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  // Widths and gaps of 0 never bring a row nearer to its length of 10, so it must stop by itself.
  // Two x values with one column each make two children.
  Es::CrtColumns(pf, parent, {0, 5}, 0, {1, 1}, {0, 0}, {0, 0}, {0, 0}, 10);
  EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(EsTest, BuildingsLineBothSidesOfTheRoadUpToTheLength) {
  eng::Resources::AddTemplate(u"Blds/Block", [] {
    auto block = eng::SceneObject::Create(u"Block");
    block->AddComponent<eng::BoxCollider>()->SetSize({4, 6, 2});
    return block;
  });
  // Lies outside the requested folder, so it must not turn up among the buildings.
  eng::Resources::AddTemplate(u"Other/Thing", [] { return eng::SceneObject::Create(u"Thing"); });
  auto es = eng::SceneObject::Create(u"Es")->AddComponent<Es>();
  random.Push({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  // The road is 10 wide, and a turned block reaches 2 / 2 = 1 along x, so its centre is at 5 + 1 =
  // 6. Blocks are 4 long: centres start at 2 and step by 4, at height 6 / 2 = 3.
  es->CrtBlds(u"Blds", 10, 7);
  // Each side: z 2 and 6 are below the length 7, so a third follows at 10.
  ASSERT_EQ(es->GetTransform()->ChildCount(), 6);
  const float xs[2] = {-6, 6};
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 3; ++k) {
      // One side is finished before the other begins: children 0 to 2 are at x -6 and 3 to 5 at x
      // 6.
      const auto t = es->GetTransform()->GetChild(side * 3 + k);
      EXPECT_EQ(t->Position(), eng::Vector3(xs[side], 3, 2 + 4.0f * k)) << side << " " << k;
    }
  EXPECT_EQ(es->GetTransform()->GetChild(0)->EulerAngles(), eng::Vector3(0, 90, 0));
  EXPECT_EQ(es->GetTransform()->GetChild(3)->EulerAngles(), eng::Vector3(0, 270, 0));
}

TEST_F(EsTest, ColumnMaterialsTakeColoursAndHeightFog) {
  auto column = eng::MakeRef<eng::Material>(u"Column");
  auto bg = eng::MakeRef<eng::Material>(u"Bg");
  // The fog's range gives the start and end heights, and the one fog colour goes to both
  // materials.
  Es::ColumnsCol(column, bg, eng::Color::red, eng::Color::blue, eng::Color::green, {1, 5});
  EXPECT_EQ(column->GetColor(), eng::Color::red);
  EXPECT_EQ(column->GetFloat("_HeightFogStart"), 1);
  EXPECT_EQ(column->GetFloat("_HeightFogEnd"), 5);
  EXPECT_EQ(column->GetColor("_HeightFogColor"), eng::Color::green);
  EXPECT_EQ(bg->GetColor(), eng::Color::blue);
  EXPECT_EQ(bg->GetColor("_HeightFogColor"), eng::Color::green);
}

}  // namespace
