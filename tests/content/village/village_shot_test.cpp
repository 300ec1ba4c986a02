/*
 * Builds one scene from the village builders, renders it and checks the colour at a handful of
 * world points. The builders run first, then the ground is added, the camera is set with LookFrom
 * and Shoot returns the pixels that ExpectSamples reads. The tests are loose colour rules instead
 * of exact values, so moderate changes in shading still pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalogue/poly.hpp"
#include "engine/math/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "tests/content/village/village_fixture.hpp"
#include "tests/content/stand_in_shot.hpp"

namespace {

using eng::Vector3;
using PK = PolyKnights;

// A small village from the stand-ins, drawn off-screen from above and saved beside the test program as
// village.png: a house of three storeys, a church, a castle of four towers, a path and a few animals.
class VillageShot : public StandInShot<VillageFixture> {};

TEST_F(VillageShot, VillageReadsAsHouseChurchCastleAndAnimals) {
  eng::Random::InitState(7);
  PK::CrtHouse(root, {-14, 0, 4}, 0, 3, true, true, false, true, false, PK::Mat::_01);
  // Turned 180, the church has its door towards the camera at negative z and its tower behind the
  // roof.
  PK::CrtChurch(root, {0, 0, 6}, 180, u"bxxr", u"oooooo", true, PK::Ct::Block, PK::Mat::_01);
  PK::CrtCastle(root, {12, 0, 12}, 0, u"t;o,aA;90 dwn1 t;x,aAW;180 xxx1 t;o,aAW;270 xxx1 t;x,aAw;0 xUx1",
                PK::Ct::Block, PK::Mat::_01);
  PK::CrtPathTile(root, {-6, 0, -12}, 0, u"^3 >4", false, PK::Mat::_01);
  // Each animal keeps its parent's pose.
  const auto herd = [](Vector3 at) {
    auto tf = eng::SceneObject::Create(u"Herd")->GetTransform();
    tf->SetPosition(at);
    return tf;
  };
  Polygon::Poly::CrtAnimal(herd({-4, 0, -6}), Polygon::LowPolyAnimal::Horse_Brown);
  Polygon::Poly::CrtAnimal(herd({4, 0, -6}), Polygon::PolyArtAnimal::Wolf_White, {Polygon::PolyArtAtc::Magic_Yellow});
  const auto bear = Polygon::Poly::CrtAnimal(herd({8, 0, -8}), Polygon::PolyArtAnimal::Bear_Black, {});
  // The meadow.
  auto ground = eng::Primitives::CreatePrimitive(eng::PrimitiveType::Cube);
  // The cube is 0.2 high, so its top lies at -0.1, just below the pieces standing at 0, and does
  // not share a plane with them.
  ground->GetTransform()->SetPosition({0, -0.2f, 0});
  ground->GetTransform()->SetLocalScale({80, 0.2f, 60});
  auto green = eng::MakeRef<eng::Material>(u"Meadow");
  green->SetColor(eng::Color(0.3f, 0.6f, 0.25f, 1));
  ground->GetComponent<eng::MeshRenderer>()->SetSharedMaterial(green);

  LookFrom({2, 40, -28}, {2, 0, 4});
  const std::vector<eng::Color32> pixels = Shoot("village.png");
  ASSERT_FALSE(pixels.empty());

  // The channels are widened to int before the sum, so c.g + 50 cannot wrap round at 255.
  const auto isRoof = [](eng::Color32 c) { return c.r > c.g + 50 && c.r > c.b + 50; };
  const auto isGrey = [](eng::Color32 c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30 && c.r > 60 && c.r < 200;
  };
  const auto isGreen = [](eng::Color32 c) { return c.g > c.r + 30 && c.g > c.b + 30; };
  const auto isDark = [](eng::Color32 c) { return c.r < 50 && c.g < 50 && c.b < 50; };
  // The plus turns a lambda without captures into a plain function pointer, so different rules fit
  // the same field.
  const Sample samples[] = {
      {"church roof", {0, 7, 4}, +isRoof},
      {"castle tower top", {12, 6.75f, 12}, +isGrey},
      {"castle wall top", {16.5f, 5.7f, 12.6f}, +isGrey},
      {"meadow", {-20, -0.1f, -10}, +isGreen},
      {"black bear", bear->GetTransform()->Position() + Vector3(0, 1.56f, 0), +isDark},
  };
  ExpectSamples(pixels, samples);
}

}  // namespace
