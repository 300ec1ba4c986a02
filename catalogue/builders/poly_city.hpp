#pragma once
// PolyCity: city blocks from the city pack's templates (roads and junctions, sidewalks, bridges, water edges,
// parks, apartment rows, offices, civic buildings, stations, cars and light poles). Every operation takes the
// world position p and heading ry (yaw in degrees) of what it builds; parTf only collects the created objects.
// Tiles need TilePfDicInit to have run. A template missing from the resources raises eng::KeyNotFound naming its
// path; the pieces created before it stay.
#include <map>
#include <utility>
#include <vector>

#include "catalogue/poly.hpp"
#include "engine/core/enum_table.hpp"
#include "toolkit/scene/mb.hpp"

class PolygonChr;

namespace PolyCityTypes {

ENG_ENUM(Tile, Road_01, Road_02, Road_03, Road_Arrow_01, Road_Arrow_02, Road_Bare_01, Road_Crossing_01, Road_Lines_01,
         Road_Lines_02, Road_Median_01, Road_Median_02, Road_ParkingLines_01, Road_YellowLines_01, Road_YellowLines_02,
         Sidewalk_01, Sidewalk_Construction_01, Sidewalk_Corner_01, Sidewalk_Corner_02, Sidewalk_Dip_01,
         Sidewalk_Dip_Corner_01, Sidewalk_Grate_01, Sidewalk_Grate_02, Sidewalk_Gutter_01, Sidewalk_Panel_01,
         Sidewalk_Panel_02, Sidewalk_Straight_01, Sidewalk_Straight_02, Grass_01, GrassPath_Corner_01,
         GrassPath_Junction_01, GrassPath_Straight_01, GrassPath_T_01, Bridge_Edge_01, Bridge_Underside_01);
ENG_ENUM(Car, Ambo, Medium, Muscle, Police, Sedan, Small, Taxi, Van);
ENG_ENUM(Building, OfficeOld_Small_01, OfficeOld_Small_02, OfficeOld_Large_01, OfficeOld_Large_02, CityHall_01);
ENG_ENUM(Office, Old_Small, Old_Large, Square, Square_2, Octagon, Round, Round_2);
ENG_ENUM(StationSign, None, FireDepartment, Hospital, Police);
ENG_ENUM(ShopSign, None, Bar, Barber, Cafe, Chinese_Noodles, DeliPizza, Hotel, Pizza, Pub, XXX);
ENG_ENUM(LargeSign, None, Beer, Bottle, Bowling, Burger, Coffee, Donut, Guitar, Hotdog, Icecream, Lollypop, Milkshake,
         Noodles, Pizza, Popcorn, Soda, Taco);
ENG_ENUM(RoadJunction, Road, Crosswalk, Sidewalk);
ENG_ENUM(Mat, _01_A, _01_B, _01_C, _02_A, _02_B, _02_C, _03_A, _03_B, _03_C, _04_A, _04_B, _04_C);
ENG_ENUM(MatRoad, _01, _02, _03, _04);
// Two slots of a house front: O nothing, A cash machine, B poster.
ENG_ENUM(Oab, OO, OA, AO, AA, OB, BO, BB, AB, BA);
// Light poles on the two sides of a road piece.
ENG_ENUM(Oaa, OO, AO, OA, AA);
// None, first end, last end of a bridge run.
ENG_ENUM(Onp, O, N, P);

}  // namespace PolyCityTypes

class PolyCity : public Mb {
 public:
  using Tile = PolyCityTypes::Tile;
  using Car = PolyCityTypes::Car;
  using Building = PolyCityTypes::Building;
  using Office = PolyCityTypes::Office;
  using StationSign = PolyCityTypes::StationSign;
  using ShopSign = PolyCityTypes::ShopSign;
  using LargeSign = PolyCityTypes::LargeSign;
  using RoadJunction = PolyCityTypes::RoadJunction;
  using Mat = PolyCityTypes::Mat;
  using MatRoad = PolyCityTypes::MatRoad;
  using Oab = PolyCityTypes::Oab;
  using Oaa = PolyCityTypes::Oaa;
  using Onp = PolyCityTypes::Onp;
  using Go = eng::Ref<eng::SceneObject>;
  using Tr = eng::Ref<eng::Transform>;
  using Mtl = eng::Ref<eng::Material>;
  using Vector3 = eng::Vector3;
  // A tile of a cross section and its rotation in degrees.
  using TileRot = std::pair<Tile, float>;
  using Types = std::vector<TileRot>;

  // Edge of one ground tile.
  static constexpr float Sz = 5.0f;
  // Each tile's template (catalogue/builders/builders_statics.hpp), empty after every Engine::Reset.
  static std::map<Tile, Go>& TilePfDic;
  // The city pack's characters; the pack's character template holds one child mesh per entry, in this order.
  static const std::vector<Polygon::PolyChr> PolyChrs;
  // Road cross sections, left to right.
  static const Types Road2;
  static const Types RoadCross2;
  static const Types Road4;
  static const Types RoadCross4;
  // Fixed park grids, first row farthest.
  static const std::vector<eng::String> Park3x3;
  static const std::vector<eng::String> Park5x3;
  static const std::vector<eng::String> Park5x5;
  static const std::vector<eng::String> Park7x3;
  static const std::vector<eng::String> Park7x5;

  // Resource paths; a material path that holds nothing gives null.
  static eng::String MatPath(Mat mt);
  static eng::String MatRoadPath(MatRoad mt);
  static Mtl GetMat(Mat mt);
  static Mtl GetMatRoad(MatRoad mt);
  static eng::String VehPf(std::u16string_view s);
  static eng::String BldPf(std::u16string_view s);
  static eng::String EnvPf(std::u16string_view s);
  static eng::String PrpPf(std::u16string_view s);

  // Builds pc on the rig, then gives the built character's child at pc's place in PolyChrs the material mt (a
  // character not in PolyChrs keeps its materials).
  static void Chr(const eng::Ref<PolygonChr>& chr, Polygon::PolyChr pc, Mat mt);

  // Fills TilePfDic afresh with the environment template of every Tile (null where none loads).
  static void TilePfDicInit();
  // One ground tile in the cell dp of the group frame (p, ry), turned by type's rotation inside it.
  static void CrtTile(const Tr& parTf, Vector3 p, Vector3 dp, float ry, TileRot type, const Mtl& mat);

  // Streets.
  static void CrtRoads(const Tr& parTf, Vector3 p, float ry, float len, const Types& types, Mat mt, MatRoad mtR);
  static void CrtRoad(const Tr& parTf, Vector3 p, float ry, Oaa lightPole, const Types& types, Mat mt, MatRoad mtR);
  static void CrtRoadJunction(const Tr& parTf, Vector3 p, float ry, int n, RoadJunction l, RoadJunction f,
                              RoadJunction r, RoadJunction b, Mat mt, MatRoad mtR);
  static void CrtSideWalk(const Tr& parTf, Vector3 p, float ry, float lenX, float lenZ, bool isL, Mat mt);
  static void CrtLightPole(const Tr& parTf, Vector3 p, float ry, bool isLights1, bool isLights2, bool isCrossLights,
                           bool isCrossButton, bool isBox, bool isArm, Mat mt);
  static Go CrtRndCar(const Tr& parTf, Vector3 p, float ry);
  static Go CrtCarRndMat(const Tr& parTf, Vector3 p, float ry, Car car);
  static Go CrtCar(const Tr& parTf, Vector3 p, float ry, Car car, Mat mt);

  // Water.
  static void CrtBridges(const Tr& parTf, Vector3 p, float ry, float len, const Types& types, Mat mt, MatRoad mtR);
  static void CrtBridge(const Tr& parTf, Vector3 p, float ry, bool isSupport, Onp pillar, Onp wall, const Types& types,
                        Mat mt, MatRoad mtR);
  static void CrtWaterEdge(const Tr& parTf, Vector3 p, float ry, bool isFlip, std::u16string_view data, Mat mt);

  // Parks: from a grid, or a generated fenced rectangle with a cross of paths and trees.
  static void CrtPark(const Tr& parTf, Vector3 p, float ry, const std::vector<eng::String>& parkData, bool isL, Mat mt);
  static void CrtPark(const Tr& parTf, Vector3 p, float ry, float lenX, float lenZ, bool isL, Mat mt);
  // The grid the second CrtPark builds.
  static std::vector<eng::String> ParkGrid(float lenX, float lenZ);

  // Apartment houses.
  static void CrtRndApartments(const Tr& parTf, Vector3 p, float ry, float len, bool isL, bool isStair);
  static void CrtApartment(const Tr& parTf, Vector3 p, float ry, int floorCnt, Oab atmPoster, ShopSign shopSign,
                           LargeSign largeSign, int cover, int stair, int door, int floor, int roof, bool isCorner,
                           bool isShop, bool isFireEscape, bool isRoofAccess, Mat mt);

  // Offices, civic buildings and stations.
  static void CrtRndOffices(const Tr& parTf, Vector3 p, float ry, float len, bool isL, bool isSideWalk,
                            const Tr& sideWalkParTf, Mat mt);
  static void CrtOffice(const Tr& parTf, Vector3 p, float ry, Office office, int floorCnt, int floor, Mat mt);
  static void CrtBuilding(const Tr& parTf, Vector3 p, float ry, Building building, bool isL, Mat mt);
  static void CrtStation(const Tr& parTf, Vector3 p, float ry, StationSign stationSign, bool isStation1,
                         bool isStationL, bool isStationB, bool isStationR, bool isL, Mat mt);

 private:
  // The template at path, placed at pose under par with mat.
  static Go Place(std::u16string_view path, const Velmor::Tf& pose, const Tr& par, const Mtl& mat);
  // The point d ahead of p along the heading ry.
  static Vector3 Ahead(Vector3 p, float ry, float d);
};
