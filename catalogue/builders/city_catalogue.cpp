/*
 * Supplies the lookups and placement helpers of the city builder: tables of road cross-sections
 * and characters, functions that turn enum values and short names into asset paths, and the calls
 * that put prefabs into the scene. CrtTile takes its templates from the shared TilePfDic map, so
 * TilePfDicInit has to run before the first tile is placed. Place instead asks for its template by
 * path on every call and needs no such preparation. Ahead gives the points along a heading at
 * which rows of pieces are set.
 */
#include "catalogue/builders/poly_city.hpp"

#include <algorithm>

#include "catalogue/builders/builders_statics.hpp"
#include "catalogue/polygon_chr.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/render/renderer.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/values/angles.hpp"

using Polygon::Poly;

// A reference into the BuildersStatics module state, not a map of its own: clearing or filling it
// changes what every user of that state sees.
std::map<PolyCity::Tile, PolyCity::Go>& PolyCity::TilePfDic = eng::detail::ModuleState<BuildersStatics>().tilePfDic;

// The order matters: Chr uses a character's position in this list as its child index under the
// character object, so sorting or inserting entries would recolour the wrong body.
const std::vector<Polygon::PolyChr> PolyCity::PolyChrs = {Polygon::PolyChr::PolygonCity_Character_BusinessMan_Shirt_01,
                                                          Polygon::PolyChr::PolygonCity_Character_BusinessMan_Suit_01,
                                                          Polygon::PolyChr::PolygonCity_Character_BusinessWoman_01,
                                                          Polygon::PolyChr::PolygonCity_Character_Female_Coat_01,
                                                          Polygon::PolyChr::PolygonCity_Character_Female_Jacket_01,
                                                          Polygon::PolyChr::PolygonCity_Character_Female_Police_01,
                                                          Polygon::PolyChr::PolygonCity_Character_Male_Hoodie_01,
                                                          Polygon::PolyChr::PolygonCity_Character_Male_Jacket_01,
                                                          Polygon::PolyChr::PolygonCity_Character_Male_Police_01};

// Pieces run across the road from negative to positive local x, each with its own turn. CrtRoad
// centres the list, so these four land at -1.5, -0.5, 0.5 and 1.5 times Sz.
const PolyCity::Types PolyCity::Road2 = {{Tile::Sidewalk_Straight_01, 90.0f},
                                         {Tile::Road_01, 180.0f},
                                         {Tile::Road_01, 0.0f},
                                         {Tile::Sidewalk_Straight_01, -90.0f}};
// Has as many entries as Road2, so a crossing piece lines up with the road pieces before and after
// it; RoadCross4 matches Road4 in the same way.
const PolyCity::Types PolyCity::RoadCross2 = {{Tile::Sidewalk_Dip_01, 90.0f},
                                              {Tile::Road_Crossing_01, 90.0f},
                                              {Tile::Road_Crossing_01, 90.0f},
                                              {Tile::Sidewalk_Dip_01, -90.0f}};
const PolyCity::Types PolyCity::Road4 = {
    {Tile::Sidewalk_Straight_01, 90.0f}, {Tile::Road_01, 180.0f}, {Tile::Road_YellowLines_02, 0.0f},
    {Tile::Road_YellowLines_02, 180.0f}, {Tile::Road_01, 0.0f},   {Tile::Sidewalk_Straight_01, -90.0f}};
const PolyCity::Types PolyCity::RoadCross4 = {{Tile::Sidewalk_Dip_01, 90.0f},  {Tile::Road_Crossing_01, 90.0f},
                                              {Tile::Road_Crossing_01, 90.0f}, {Tile::Road_Crossing_01, 90.0f},
                                              {Tile::Road_Crossing_01, 90.0f}, {Tile::Sidewalk_Dip_01, -90.0f}};

// No separator is added here because the enumerator brings its own leading underscore: _01_A gives
// PolygonCity_Mat_01_A.
eng::String PolyCity::MatPath(Mat mt) { return u"PolygonCity/Materials/PolygonCity_Mat" + eng::EnumName(mt); }
eng::String PolyCity::MatRoadPath(MatRoad mt) {
  return u"PolygonCity/Materials/PolygonCity_Mat_Road" + eng::EnumName(mt);
}
PolyCity::Mtl PolyCity::GetMat(Mat mt) { return Velmor::A::Load<eng::Material>(MatPath(mt)); }
PolyCity::Mtl PolyCity::GetMatRoad(MatRoad mt) { return Velmor::A::Load<eng::Material>(MatRoadPath(mt)); }

// Selects the character first, then recolours its body through the shared material. A character
// outside PolyChrs, an absent chrGo, too few children or a child without a renderer ends the
// method quietly, with the selection still made.
void PolyCity::Chr(const eng::Ref<PolygonChr>& chr, Polygon::PolyChr pc, Mat mt) {
  chr->Chr(pc);
  const auto at = std::find(PolyChrs.begin(), PolyChrs.end(), pc);
  if (at == PolyChrs.end() || !chr->chrGo.Present()) return;
  const auto character = chr->chrGo->GetTransform();
  const int i = static_cast<int>(at - PolyChrs.begin());
  if (i >= character->ChildCount()) return;
  if (const auto body = character->GetChild(i)->GetComponent<eng::Renderer>(); body.Present())
    body->SetSharedMaterial(GetMat(mt));
}

eng::String PolyCity::VehPf(std::u16string_view s) { return u"PolygonCity/Prefabs/Vehicles/SM_Veh_" + eng::String(s); }
eng::String PolyCity::BldPf(std::u16string_view s) { return u"PolygonCity/Prefabs/Buildings/SM_Bld_" + eng::String(s); }
eng::String PolyCity::EnvPf(std::u16string_view s) {
  return u"PolygonCity/Prefabs/Environments/SM_Env_" + eng::String(s);
}
eng::String PolyCity::PrpPf(std::u16string_view s) { return u"PolygonCity/Prefabs/Props/SM_Prop_" + eng::String(s); }

void PolyCity::TilePfDicInit() {
  TilePfDic.clear();
  for (const Tile t : eng::EnumValues<Tile>()) TilePfDic[t] = Velmor::A::LoadGo(EnvPf(eng::EnumName(t)));
}

// The point p and turn ry belong to the whole piece, while dp and type.second are the tile's own
// offset and rotation within it.
void PolyCity::CrtTile(const Tr& parTf, Vector3 p, Vector3 dp, float ry, TileRot type, const Mtl& mat) {
  const auto it = TilePfDic.find(type.first);
  const eng::String name = eng::EnumName(type.first);
  // Two failures are kept apart: a missing key means the table was not filled, a null entry means
  // that nothing was loaded for the path named in the message.
  if (it == TilePfDic.end())
    throw eng::KeyNotFound("PolyCity: no tile table entry for " + eng::ToUtf8(name) + " (TilePfDicInit has not run)");
  if (it->second.IsNull()) throw eng::KeyNotFound("no object template at \"" + eng::ToUtf8(EnvPf(name)) + "\"");
  const bool isBr = Velmor::ExtStr::IsS(name, u"GrassPath") || Velmor::ExtStr::IsS(name, u"Bridge");
  Poly::CrtTile(it->second, p, ry, dp, type.second, isBr ? Poly::Tile::BR : Poly::Tile::BL, Sz, parTf, mat);
}

PolyCity::Go PolyCity::Place(std::u16string_view path, const Velmor::Tf& pose, const Tr& par, const Mtl& mat) {
  return Poly::CrtPfGo(Poly::LoadPf(path), pose, par, mat);
}

eng::Vector3 PolyCity::Ahead(Vector3 p, float ry, float d) {
  return p + Velmor::Ang::Xz(Velmor::Ang::EngineYaw(ry), d);
}
