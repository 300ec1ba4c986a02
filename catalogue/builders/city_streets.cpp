/*
 * Builds streets from tiles: straight roads, junctions, sidewalks, light poles and the cars on
 * them. CrtRoads repeats CrtRoad along a heading, and CrtRoadJunction surrounds a square of bare
 * road with four sides and four corners. Both call CrtLightPole for the poles and CrtTile for the
 * surface, so the tile table must be filled beforehand. Each builder except the car methods makes
 * a named group at its own origin and hangs its pieces under it.
 */
#include <array>

#include "catalogue/builders/poly_city.hpp"
#include "toolkit/scene/ext_go_materials.hpp"
#include "toolkit/scene/ext_go_paths.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_rounding.hpp"

using Polygon::Poly;
using Velmor::Tf;

void PolyCity::CrtRoads(const Tr& parTf, Vector3 p, float ry, float len, const Types& types, Mat mt, MatRoad mtR) {
  const int count = Velmor::M::RoundI(len / Sz);
  for (int i = 0; i < count; ++i) {
    // Poles every third piece, alternating sides.
    const Oaa poles = i == 0 || i % 3 != 0 ? Oaa::OO : (i / 3 % 2 == 0 ? Oaa::AO : Oaa::OA);
    CrtRoad(parTf, Ahead(p, ry, Sz * static_cast<float>(i)), ry, poles, types, mt, mtR);
  }
}

// Covers one tile of length, from p to p + Sz along the heading. The whole surface, sidewalk
// pieces included, takes the road material; mt reaches just the poles.
void PolyCity::CrtRoad(const Tr& parTf, Vector3 p, float ry, Oaa lightPole, const Types& types, Mat mt, MatRoad mtR) {
  const Tr road = Poly::NewGoTf(u"Road", Tf::PR(p, ry), parTf);
  const Tf frame = Tf::PR(p, ry);
  const int n = static_cast<int>(types.size());
  // a is the centre of the first piece, counted in tiles, so that the list is centred on the
  // heading: 4 pieces give -1.5, 6 give -2.5.
  const float a = static_cast<float>(1 - n) / 2.0f;
  // The inner border of the first piece, moved one unit outwards so that the pole stands on the
  // sidewalk; -d is the mirrored place on the other side.
  const float d = (a + 0.5f) * Sz - 1.0f;
  if (lightPole == Oaa::AO || lightPole == Oaa::AA)
    CrtLightPole(road, frame.Pnt(Vector3(d, 0, 0)), ry + 90.0f, false, false, false, false, false, false, mt);
  if (lightPole == Oaa::OA || lightPole == Oaa::AA)
    CrtLightPole(road, frame.Pnt(Vector3(-d, 0, 0)), ry - 90.0f, false, false, false, false, false, false, mt);
  const Mtl matR = GetMatRoad(mtR);
  for (int i = 0; i < n; ++i)
    CrtTile(road, p, Vector3(a + static_cast<float>(i), 0, 0.5f) * Sz, ry, types[static_cast<std::size_t>(i)], matR);
}

namespace {

using RoadJunction = PolyCity::RoadJunction;
using Tile = PolyCity::Tile;

// The corner tile between side k and the side after it, and its rotation past the side's turn e.
PolyCity::TileRot Corner(RoadJunction k, RoadJunction next) {
  const bool isWalkK = k == RoadJunction::Sidewalk;
  const bool isWalkNext = next == RoadJunction::Sidewalk;
  // Two closed sides need the corner that joins sidewalk to sidewalk.
  if (isWalkK && isWalkNext) return {Tile::Sidewalk_Corner_02, 90.0f};
  if (isWalkK != isWalkNext) {
    const RoadJunction other = isWalkK ? next : k;
    // With one closed side the sidewalk runs straight on through the corner, and the turn follows
    // from which of the two sides is closed. The dipped tile is used where it meets a crosswalk.
    return {other == RoadJunction::Crosswalk ? Tile::Sidewalk_Dip_01 : Tile::Sidewalk_Straight_01,
            isWalkK ? 90.0f : 180.0f};
  }
  // Both sides are open from here on; one crosswalk is enough to call for the dipped corner.
  if (k == RoadJunction::Crosswalk || next == RoadJunction::Crosswalk) return {Tile::Sidewalk_Dip_Corner_01, 180.0f};
  return {Tile::Sidewalk_Corner_01, 90.0f};
}

}  // namespace

// The result measures n + 2 tiles each way: n by n bare tiles and a ring one tile wide. The ring's
// near row starts at p, so the inner tiles begin one tile further on. With n at 0 or below an
// empty group is left.
void PolyCity::CrtRoadJunction(const Tr& parTf, Vector3 p, float ry, int n, RoadJunction l, RoadJunction f,
                               RoadJunction r, RoadJunction b, Mat mt, MatRoad mtR) {
  const Tr junction = Poly::NewGoTf(u"RoadJunction", Tf::PR(p, ry), parTf);
  if (n <= 0) return;
  const Tf frame = Tf::PR(p, ry);
  const Mtl matR = GetMatRoad(mtR);
  const Mtl mat = GetMat(mt);
  const float nf = static_cast<float>(n);
  const float a = (1.0f - nf) / 2.0f;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      CrtTile(junction, p, Vector3(a + static_cast<float>(j), 0, static_cast<float>(i) + 1.5f) * Sz, ry,
              {Tile::Road_Bare_01, 0.0f}, matR);
    }
  }
  // The middle of the whole square, about which the sides turn; for n = 2 it lies 2 * Sz ahead of
  // p.
  const Vector3 c(0, 0, (nf / 2.0f + 1.0f) * Sz);
  // The order follows the turning direction, 90 degrees per step. Each side can therefore be built
  // as if it were the left one, and the corner after side k touches side k + 1, with the last side
  // wrapping to the first.
  const std::array<RoadJunction, 4> sides = {l, f, r, b};
  for (int k = 0; k < 4; ++k) {
    const RoadJunction side = sides[static_cast<std::size_t>(k)];
    const RoadJunction next = sides[static_cast<std::size_t>((k + 1) % 4)];
    const float e = 90.0f * static_cast<float>(k);
    const Tf sideFrame = Tf::PR(c, e);
    if (side != RoadJunction::Sidewalk) {
      const bool isCross = side == RoadJunction::Crosswalk;
      // The pole stands at the outer edge of the ring, one unit past the lanes. This point is
      // local to the junction: CrtLightPole needs it passed through frame, whereas CrtTile takes
      // local offsets as they are.
      const Vector3 at = sideFrame.Pnt(Vector3((a - 1.5f) * Sz, 0, nf / 2.0f * Sz + 1.0f));
      CrtLightPole(junction, frame.Pnt(at), e + ry + 180.0f, isCross, isCross, isCross, isCross, true, true, mt);
    }
    for (int i = 0; i < n; ++i) {
      const Vector3 at = sideFrame.Pnt(Vector3((a - 1.0f) * Sz, 0, (nf / 2.0f - static_cast<float>(i) - 0.5f) * Sz));
      if (side == RoadJunction::Crosswalk) {
        CrtTile(junction, p, at, ry, {Tile::Road_Crossing_01, e}, matR);
      } else if (side == RoadJunction::Sidewalk) {
        CrtTile(junction, p, at, ry, {Tile::Sidewalk_Straight_01, e + 90.0f}, mat);
      } else {
        // The two outer lanes use Road_01 turned in opposite directions so that their edges face
        // outwards, and Road_03 fills the lanes between. A single lane has no such pair and stays
        // bare.
        const Tile tile = n == 1 ? Tile::Road_Bare_01 : (i == 0 || i == n - 1 ? Tile::Road_01 : Tile::Road_03);
        CrtTile(junction, p, at, ry, {tile, i == 0 ? e - 90.0f : e + 90.0f}, matR);
      }
    }
    const TileRot corner = Corner(side, next);
    CrtTile(junction, p, sideFrame.Pnt(Vector3((a - 1.0f) * Sz, 0, (nf / 2.0f + 0.5f) * Sz)), ry,
            {corner.first, e + corner.second}, mat);
  }
}

void PolyCity::CrtSideWalk(const Tr& parTf, Vector3 p, float ry, float lenX, float lenZ, bool isL, Mat mt) {
  const Tr walk = Poly::NewGoTf(u"SideWalk", Tf::PR(p, ry), parTf);
  const Mtl mat = GetMat(mt);
  const int nx = Velmor::M::RoundI(lenX / Sz);
  const int nz = Velmor::M::RoundI(lenZ / Sz);
  // Mirrors the columns about the line through p, so the sidewalk grows away from the street on
  // either side.
  const float s = isL ? -1.0f : 1.0f;
  for (int i = 0; i < nz; ++i) {
    for (int j = 0; j < nx; ++j) {
      CrtTile(walk, p, Vector3((static_cast<float>(j) + 0.5f) * s, 0, static_cast<float>(i) + 0.5f) * Sz, ry,
              {Tile::Sidewalk_01, 0.0f}, mat);
    }
  }
}

// All parts share one origin and are modelled to fit together there; the cross button alone is
// turned by 180 degrees. The base is always placed, the rest by flag.
void PolyCity::CrtLightPole(const Tr& parTf, Vector3 p, float ry, bool isLights1, bool isLights2, bool isCrossLights,
                            bool isCrossButton, bool isBox, bool isArm, Mat mt) {
  const Tr pole = Poly::NewGoTf(u"LightPole", Tf::PR(p, ry), parTf);
  const Mtl mat = GetMat(mt);
  const auto part = [&](std::u16string_view name, bool isOn, float turn = 0.0f) {
    if (isOn) Place(PrpPf(name), Tf::PR(p, ry + turn), pole, mat);
  };
  part(u"LightPole_Base_01", true);
  part(u"LightPole_Lights_01", isLights1);
  part(u"LightPole_Lights_02", isLights2);
  part(u"LightPole_CrossLights_01", isCrossLights);
  part(u"LightPole_CrossButton_01", isCrossButton, 180.0f);
  part(u"LightPole_Box_01", isBox);
  part(u"LightPole_Arm_01", isArm);
}

PolyCity::Go PolyCity::CrtRndCar(const Tr& parTf, Vector3 p, float ry) {
  return CrtCarRndMat(parTf, p, ry, Velmor::Rnd::Enum<Car>());
}

// The random material is drawn only for cars without a livery, so the number of random values used
// depends on the car.
PolyCity::Go PolyCity::CrtCarRndMat(const Tr& parTf, Vector3 p, float ry, Car car) {
  // Ambulance, police car and taxi keep their livery.
  const bool isLivery = car == Car::Ambo || car == Car::Police || car == Car::Taxi;
  return CrtCar(parTf, p, ry, car, isLivery ? Mat::_01_A : Velmor::Rnd::Enum<Mat>());
}

PolyCity::Go PolyCity::CrtCar(const Tr& parTf, Vector3 p, float ry, Car car, Mat mt) {
  const Mtl mat = GetMat(mt);
  Go go = Place(VehPf(u"Car_" + eng::EnumName(car) + u"_01"), Tf::PR(p, ry), parTf, mat);
  // These two models have further parts as children 0 and 1, which are given the material
  // separately. With a null material they are left as they are.
  if ((car == Car::Van || car == Car::Ambo) && !mat.IsNull()) {
    for (int i = 0; i < 2; ++i) Velmor::ExtGo::RenMat(Velmor::ExtGo::ChildGo(go, i), mat);
  }
  return go;
}
