#pragma once
// PolyKnights: a medieval village from the knights pack's templates (nature and free-standing pieces, paths,
// canals and their bridges, large stairs, houses, rock walls, churches, castles). Every operation takes the world
// position p and heading ry (yaw in degrees) of what it builds; parTf only collects the created objects. Nearly
// every piece has a snow variant: the template name with "_Snow", looked up in the pack's "Snow/" folder. A
// template missing from the resources raises eng::KeyNotFound naming its path; the pieces created before it stay.
#include <map>
#include <string_view>
#include <vector>

#include "catalogue/poly.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/math/vector4.hpp"
#include "toolkit/scene/mb.hpp"

namespace PolyKnightsTypes {

ENG_ENUM(HouseRoom, Foundation_07, Foundation_Beams_01, FoundationRock_01, Room_07, RoomRound_01, RoomRound_02,
         RoomTall_06, RoomTop_07, TopRoomSmall_07, Tower_01);
ENG_ENUM(HouseExt, Chimney_01, Chimney_02, Chimney_03, Chimney_04, Chimney_05, Door_01, Door_02, Door_03, Door_04,
         Extension_01, Extension_02, StepsSmall_01, Window_01, Window_02, Window_03, Window_04, Window_05);
ENG_ENUM(Other, Leanto_01, Tent_01, Tent_02, Tent_03, Village_Well_01);
// Style of churches and castles.
ENG_ENUM(Ct, Block, Lite, Snow);
ENG_ENUM(Path, Cobble, Stone, Tile);
ENG_ENUM(Mat, _01_Dark, _01, _Variation_02_Dark, _Variation_02, _Variation_03_Dark, _Variation_03, _Variation_04_Dark,
         _Variation_04, _Variation_Snow_To_Grass_Swap);
ENG_ENUM(MatChr, Black, Blue, Orange, Yellow);
ENG_ENUM(Nature, RockPile_01, RockPile_02, RockPile_03, Tree_01, Tree_02, Tree_03, Tree_Twisted_01, Tree_Twisted_02,
         Cliff_01, Cliff_02, Cloud_06, Flower_01, Grass_01, GroundMound_01, GroundMound_02, MountainGrass_01,
         MountainGrass_02, MountainSnow_01, MountainSnow_02);

}  // namespace PolyKnightsTypes

class PolyKnights : public Mb {
 public:
  using HouseRoom = PolyKnightsTypes::HouseRoom;
  using HouseExt = PolyKnightsTypes::HouseExt;
  using Other = PolyKnightsTypes::Other;
  using Ct = PolyKnightsTypes::Ct;
  using Path = PolyKnightsTypes::Path;
  using Mat = PolyKnightsTypes::Mat;
  using MatChr = PolyKnightsTypes::MatChr;
  using Nature = PolyKnightsTypes::Nature;
  using Go = eng::Ref<eng::SceneObject>;
  using Tr = eng::Ref<eng::Transform>;
  using Mtl = eng::Ref<eng::Material>;
  using Tf = Velmor::Tf;
  using Vector3 = eng::Vector3;
  using Vector4 = eng::Vector4;

  // Grid steps, heights and distances.
  static constexpr float PathSz = 3.0f;
  static constexpr float StairsLargeSz = 2.88f;
  static constexpr float ChurchTowerH = 3.25f;
  static constexpr float CastleTowerH = 3.0f;
  static constexpr float CastleWallH = 5.0f;
  static constexpr float CastleTowerDis = 7.0f;
  static constexpr float CastleWallDis = 4.1f;

  // House abbreviations to piece records: "(x,y,z,ry);name" for exterior pieces, "(x,y,z,ry);room;mask" for rooms.
  static const std::map<eng::String, eng::String> HouseAbrDic;
  // (x, y, z, ry) of the ground storey's pieces and of an upper storey's.
  static const std::vector<std::vector<Vector4>> houseDatas;

  // Resource paths; a material path that holds nothing gives null.
  static eng::String MatPath(Mat mt);
  static eng::String MatChrPath(MatChr mt);
  static Mtl GetMat(Mat mt);
  static Mtl GetMatChr(MatChr mt);
  static eng::String EnvPf(std::u16string_view s, bool isSnow);
  static eng::String BldPf(std::u16string_view s, bool isSnow);

  // Nature and free-standing pieces; only rock piles and trees have snow variants.
  static Go CrtNature(const Tr& parTf, const Tf& tf, Nature nature, bool isSnow, Mat mt);
  static Go CrtOther(const Tr& parTf, Vector3 p, float ry, Other other, bool isSnow, Mat mt);

  // Paved areas, path strips, canals, canal bridges and large stairs; direction strings as Poly reads them.
  static void CrtPath(const Tr& parTf, Vector3 p, float ry, float lenX, float lenZ, bool isCobble, bool isSnow, Mat mt);
  static void CrtPathTile(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt);
  static void CrtCanal(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Mat mt);
  static void CrtCanalBridge(const Tr& parTf, Vector3 p, float ry, float len, bool isSnow, Mat mt);
  // A token whose second character is a direction too ("^^2") lays the second stair variant.
  static void CrtStairsLarge(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt);

  // Houses: by storeys, or from abbreviations and piece records; one room with windows from a mask ('_' none).
  static void CrtHouse(const Tr& parTf, Vector3 p, float ry, int floorCnt, bool isBeam, bool isWindow,
                       bool isRoomTall, bool isTopRoomSmall, bool isSnow, Mat mt);
  static void CrtHouse(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt);
  static void CrtHouseRoom(const Tr& parTf, Vector3 p, float ry, HouseRoom room, std::u16string_view window,
                           bool isWindow4, bool isSnow, Mat mt);
  static Go CrtHouseExt(const Tr& parTf, const Tf& tf, HouseExt ext, bool isSnow, Mat mt);

  // Rock walls from kind letters and headings; churches with a window mask and a tower of segment letters.
  static void CrtRockwall(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt);
  static void CrtChurch(const Tr& parTf, Vector3 p, float ry, std::u16string_view tower, std::u16string_view window,
                        bool isExt, Ct type, Mat mt);
  static void CrtChurchTower(const Tr& parTf, Vector3 p, float ry, std::u16string_view tower, Ct type, Mat mt);

  // Castles: a ring of tower tokens ("t;shape,levels[,slits];heading") and wall tokens.
  static void CrtCastle(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Ct type, Mat mt);
  static void CrtCastleTower(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Ct type, Mat mt);
  static void CrtCastleWall(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Ct type, Mat mt);
  // The castle text of an eight-sided ring.
  static eng::String CastleRoundStr(int n, int d, int m, float r, std::u16string_view w, std::u16string_view t1,
                                    std::u16string_view t2, bool isIronGate);

 private:
  // The template at path, placed at pose under par with mat.
  static Go Place(std::u16string_view path, const Tf& pose, const Tr& par, const Mtl& mat);
  // The turn between two runs; 0 when either direction is not one of "<^>v".
  static int Turn(int d1, int d2) noexcept;
  // "_" + the style's name for Lite and Snow, empty for Block; "_Lite" for Lite only.
  static eng::String StyleSuffix(Ct type);
  static eng::String LiteSuffix(Ct type);
};
