/*
 * Lays out parks from text grids in which every character stands for a point half a tile from its
 * neighbours. Odd columns and rows hold tile centres, even ones the borders between tiles, where
 * fences and posts go. CrtPark reads a grid and places tiles, trees and props under one group; the
 * grid is either one of the fixed layouts or one that ParkGrid generates from a size in units.
 */
#include <algorithm>

#include "catalogue/builders/poly_city.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_rounding.hpp"

using Polygon::Poly;
using Velmor::Tf;

// A park of 3 by 3 tiles takes 7 by 7 characters, 2 * 3 + 1 each way. The box-drawing signs are
// single UTF-16 units, so the index in the string is also the column.
const std::vector<eng::String> PolyCity::Park3x3 = {u".-. .-.", u"|0o║o0|", u"._* o_.", u" ═ ╬ ═ ",
                                                    u".~o *~.", u"|0o║o0|", u".-. .-."};
const std::vector<eng::String> PolyCity::Park5x3 = {u".-.-. .-.-.", u"|0 0 ║ 0 0|", u".o*_o o_*o.", u" ═ ═ ╬ ═ ═ ",
                                                    u".o ~o o~ o.", u"|0 0 ║ 0 0|", u".-.-. .-.-."};
const std::vector<eng::String> PolyCity::Park5x5 = {u".-.-. .-.-.", u"|#o#[║]#o#|", u".o o  /o o.", u"|#o╔ ╩ ╗o#|",
                                                    u"._* o=o  _.", u" ═ ╣+0+╠ ═ ", u".~  o=o *~.", u"|#o╚ ╦ ╝o#|",
                                                    u".o o/  o o.", u"|#o#[║]#o#|", u".-.-. .-.-."};
const std::vector<eng::String> PolyCity::Park7x3 = {u".-. .-.-.-. .-.", u"|0o║ 0 0 0 ║o0|", u".o_ *_o=o_* _o.",
                                                    u" ═ ╬ ═ ═ ═ ╬ ═ ", u".o~ o~o=o~o ~o.", u"|0o║ 0 0 0 ║o0|",
                                                    u".-. .-.-.-. .-."};
const std::vector<eng::String> PolyCity::Park7x5 = {
    u".-.-. .-.-.-. .-.-.", u"|0 0 ║ 0 0 0 ║ 0 0|", u". o   * o o *   o .", u"|0 0 ╠ ═ ═ ═ ╣ 0 0|",
    u". *_   =o o=   _* .", u" ═ ═ ╣ 0 0 0 ╠ ═ ═ ", u".  ~   =o o=   ~  .", u"|0 0 ╠ ═ ═ ═ ╣ 0 0|",
    u". o   * o o *   o .", u"|0 0 ║ 0 0 0 ║ 0 0|", u".-.-. .-.-.-. .-.-."};

namespace {

using Tile = PolyCity::Tile;

struct GridTile {
  char16_t c;
  Tile tile;
  float rotation;
};

// The signs that lay a ground tile. '0' also gets a tree in CrtPark, while 'o' is absent here
// because it adds a tree without a tile of its own.
constexpr GridTile gridTiles[] = {
    {u'#', Tile::Grass_01, 0},
    {u'0', Tile::Grass_01, 0},
    {u'═', Tile::GrassPath_Straight_01, 90},
    {u'║', Tile::GrassPath_Straight_01, 0},
    {u'╔', Tile::GrassPath_Corner_01, 180},
    {u'╗', Tile::GrassPath_Corner_01, 270},
    {u'╚', Tile::GrassPath_Corner_01, 90},
    {u'╝', Tile::GrassPath_Corner_01, 0},
    {u'╠', Tile::GrassPath_T_01, 90},
    {u'╣', Tile::GrassPath_T_01, 270},
    {u'╦', Tile::GrassPath_T_01, 180},
    {u'╩', Tile::GrassPath_T_01, 0},
    {u'╬', Tile::GrassPath_Junction_01, 0},
};

// A prop of the grid: environment or prop template, offset from the cell point, turn, and whether it then moves
// half a tile back along its own X axis (the fences).
struct GridProp {
  char16_t c;
  bool isEnv;
  std::u16string_view name;
  eng::Vector3 offset;
  float turn;
  bool isShifted;
};

// No sign here occurs in gridTiles, so a character gives either a tile or a prop. The unit offsets
// move benches off the grid point; a fence starts half a tile back so that it spans the gap
// between two posts.
constexpr GridProp gridProps[] = {
    {u'.', true, u"Fence_End_01", {0, 0, 0}, 0, false},
    {u'-', true, u"Fence_01", {0, 0, 0}, 0, true},
    {u'|', true, u"Fence_01", {0, 0, 0}, 90, true},
    {u'[', false, u"ParkBench_01", {1, 0, 0}, 90, false},
    {u']', false, u"ParkBench_01", {-1, 0, 0}, 270, false},
    {u'~', false, u"ParkBench_01", {0, 0, 1}, 0, false},
    {u'_', false, u"ParkBench_01", {0, 0, -1}, 180, false},
    {u'=', false, u"PicnicTable_01", {0, 0, 0}, 0, false},
    {u'+', false, u"PicnicTable_01", {0, 0, 0}, 90, false},
    {u'*', false, u"LightPole_Base_02", {0, 0, 0}, 0, false},
    {u'/', false, u"LightPole_Base_02", {0, 0, 0}, 90, false},
};

}  // namespace

void PolyCity::CrtPark(const Tr& parTf, Vector3 p, float ry, const std::vector<eng::String>& parkData, bool isL,
                       Mat mt) {
  const int w = parkData.empty() ? 0 : static_cast<int>(parkData[0].size());
  // On the right side the frame is turned the other way, so its origin moves to the far end of the
  // park: 7 columns give (7 - 1) / 2 = 3 tiles. The width is read from the first row, so the rows
  // should be equally long. Empty data leaves just an empty group.
  const Vector3 q = isL ? p : Ahead(p, ry, Sz * static_cast<float>((w - 1) / 2));
  const float ry2 = isL ? ry - 90.0f : ry + 90.0f;
  const Tf frame = Tf::PR(q, ry2);
  const Tr park = Poly::NewGoTf(u"Park", frame, parTf);
  const Mtl mat = GetMat(mt);
  const int h = static_cast<int>(parkData.size());
  for (int i = 0; i < h; ++i) {
    const eng::String& row = parkData[static_cast<std::size_t>(i)];
    for (std::size_t x = 0; x < row.size(); ++x) {
      const char16_t ch = row[x];
      // The first row of text is the farthest from the origin, so a layout reads like a map: with
      // 7 rows, row 0 lies at 6 * Sz / 2 and row 6 at 0.
      const Vector3 cell(static_cast<float>(x) * Sz / 2, 0, static_cast<float>(h - 1 - i) * Sz / 2);
      for (const GridTile& t : gridTiles)
        if (t.c == ch) CrtTile(park, q, cell, ry2, {t.tile, t.rotation}, mat);
      if (ch == u'0' || ch == u'o') {
        // Each draw has its own statement, which fixes the order of the random values; as
        // arguments of a single call they could be evaluated in any order.
        const int k = Velmor::Rnd::RngIn(1, 3);
        const float dx = Velmor::Rnd::Rng(-1.0f, 1.0f);
        const float dz = Velmor::Rnd::Rng(-1.0f, 1.0f);
        const float angle = Velmor::Rnd::Ang();
        const float scale = Velmor::Rnd::Rng(0.6f, 1.2f);
        Place(EnvPf(u"Tree_0" + eng::FromUtf8(std::to_string(k))),
              frame * Tf::PRS(cell + Vector3(dx, 0, dz), angle, scale), park, mat);
      }
      // A character found in none of the tables, such as the blank, places nothing.
      for (const GridProp& prop : gridProps) {
        if (prop.c != ch) continue;
        Tf pose = frame * Tf::PR(cell + prop.offset, prop.turn);
        if (prop.isShifted) pose = pose * Tf::P(Vector3(-Sz / 2, 0, 0));
        Place(prop.isEnv ? EnvPf(prop.name) : PrpPf(prop.name), pose, park, mat);
      }
    }
  }
}

// Produces the same notation as the fixed layouts: a fence around grass with trees, and two paths
// that cross near the middle and leave through gaps in the fence. Fewer than one tile in x gives
// an empty result; with b at 0 or below a single fence row remains.
std::vector<eng::String> PolyCity::ParkGrid(float lenX, float lenZ) {
  const int a = Velmor::M::RoundI(lenX / Sz);
  const int b = Velmor::M::RoundI(lenZ / Sz);
  if (a < 1) return {};
  const int w = 2 * a + 1;
  // Paths must run through tile centres, so the middle is rounded to an odd index: a = 3 gives
  // column 3 of 0 to 6, a = 4 gives column 5 of 0 to 8.
  const int mx = a / 2 * 2 + 1;
  const int mz = b / 2 * 2 + 1;
  std::vector<eng::String> rows;
  for (int y = 0; y <= std::max(2 * b, 0); ++y) {
    eng::String row(static_cast<std::size_t>(w), u' ');
    for (int x = 0; x < w; ++x) {
      const bool isEven = x % 2 == 0;
      const bool isEnd = x == 0 || x == w - 1;
      char16_t& ch = row[static_cast<std::size_t>(x)];
      if (y == 0 || y == 2 * b) {
        ch = x == mx ? u' ' : (isEven ? u'.' : u'-');
      } else if (y % 2 == 0) {
        ch = isEnd ? u'.' : u' ';
      } else if (y == mz) {
        // The end columns are even and stay blank in this row, which opens the side fences for the
        // path.
        ch = isEven ? u' ' : u'═';
      } else {
        // Grass with a tree in every tile.
        ch = isEnd ? u'|' : (isEven ? u' ' : u'0');
      }
      // Runs after the row rules so that it can see whether the cross path already lies here: the
      // two then join in a junction, otherwise the upright path replaces the tree.
      if (y % 2 == 1 && x == mx) ch = ch == u'═' ? u'╬' : u'║';
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void PolyCity::CrtPark(const Tr& parTf, Vector3 p, float ry, float lenX, float lenZ, bool isL, Mat mt) {
  const std::vector<eng::String> grid = ParkGrid(lenX, lenZ);
  // A size too small for a grid builds nothing at all, not even the group.
  if (!grid.empty()) CrtPark(parTf, p, ry, grid, isL, mt);
}
