#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "tests/content/city/city_fixture.hpp"
#include "tests/content/stand_in_shot.hpp"

namespace {

using eng::Vector3;
using PC = PolyCity;

// A small block laid out from the stand-ins, drawn off-screen from above and saved beside the test program as
// city_block.png: a junction, a street on to a bridge over water, a park, an apartment row and an office.
class CityBlockShot : public StandInShot<CityFixture> {};

TEST_F(CityBlockShot, BlockReadsAsRoadsSidewalksWaterAndBuildings) {
  eng::Random::InitState(3);
  PC::CrtRoadJunction(root, {}, 0, 4, PC::RoadJunction::Crosswalk, PC::RoadJunction::Road, PC::RoadJunction::Crosswalk,
                      PC::RoadJunction::Road, PC::Mat::_01_A, PC::MatRoad::_01);
  PC::CrtRoads(root, {0, 0, 30}, 0, 20, PC::Road4, PC::Mat::_01_A, PC::MatRoad::_01);
  PC::CrtBridges(root, {0, 0, 50}, 0, 20, PC::Road4, PC::Mat::_01_A, PC::MatRoad::_01);
  PC::CrtPark(root, {-15, 0, 30}, 0, PC::Park3x3, true, PC::Mat::_01_B);
  PC::CrtRndApartments(root, {15, 0, 30}, 0, 20, false, false);
  PC::CrtRndOffices(root, {15, 0, -20}, 0, 20, false, false, nullptr, PC::Mat::_02_B);
  PC::CrtRndCar(root, {-5, 0, 40}, 0);
  // The river under the bridge.
  auto river = eng::Primitives::CreatePrimitive(eng::PrimitiveType::Cube);
  river->GetTransform()->SetPosition({0, -1.5f, 60});
  river->GetTransform()->SetLocalScale({120, 0.2f, 18});
  auto blue = eng::MakeRef<eng::Material>(u"River");
  blue->SetColor(eng::Color(0.2f, 0.45f, 0.85f, 1));
  river->GetComponent<eng::MeshRenderer>()->SetSharedMaterial(blue);

  LookFrom({0, 95, -35}, {0, 0, 28});
  const std::vector<eng::Color32> pixels = Shoot("city_block.png");
  ASSERT_FALSE(pixels.empty());

  const auto isDark = [](eng::Color32 c) { return c.r < 90 && c.g < 90 && c.b < 100; };
  const auto isLight = [](eng::Color32 c) { return c.r > 150 && c.g > 150 && c.b > 140; };
  const auto isBlue = [](eng::Color32 c) { return c.b > c.r + 60 && c.b > c.g + 30; };
  const Sample samples[] = {
      {"junction centre", {2.5f, 0, 15}, +isDark}, {"street", {-2.5f, 0, 42}, +isDark},
      {"bridge deck", {2.5f, 0, 62}, +isDark},     {"sidewalk", {12.5f, 0.2f, 44}, +isLight},
      {"water", {-32, -1.4f, 60}, +isBlue},        {"water", {32, -1.4f, 55}, +isBlue},
  };
  ExpectSamples(pixels, samples);
  // The office tower's roof, seen from above at the middle of its footprint.
  const auto roofs = Named(Pieces(), u"SM_Bld_OfficeOctagon_Roof_01");
  const auto rounds = Named(Pieces(), u"SM_Bld_OfficeRound_Roof_01");
  const Piece roof = roofs.empty() ? rounds.at(0) : roofs.at(0);
  const eng::Color32 c = Pixel(pixels, roof.centre + Vector3(0, 0.5f, 0));
  EXPECT_TRUE(isLight(c)) << "office roof: " << int(c.r) << ", " << int(c.g) << ", " << int(c.b);
}

}  // namespace
