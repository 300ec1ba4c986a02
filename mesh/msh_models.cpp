/*
 * Builds meshes for cards, dominoes, a match box with its drawer, a match, a pencil and a toothed
 * disc. The builders compute vertices and triangle indices, with texture coordinates for all but
 * the disc, and finish in Upd on a Msh buffer, directly or through UploadQuads. Colours and prints
 * come from atlas positions: small helpers turn a card name or a type into a cell, and plain areas
 * collapse to a single texture point. The index lists rely on the corner order of Msh::BoxPnts, so
 * a change there breaks most shapes here.
 */
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "mesh/arg_checks.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"
#include "toolkit/data/value_tests.hpp"
#include "toolkit/values/angles.hpp"
#include "toolkit/values/scalar_easing.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/scalar_trig.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::Vector4;

// Rank column of a card name's second letter: A 0, a digit d at d - 1, J 10, Q 11, K 12.
int RankColumn(char16_t rank) {
  return rank == u'A' ? 0 : rank == u'J' ? 10 : rank == u'Q' ? 11 : rank == u'K' ? 12 : rank - u'1';
}

// Suit row offset within a deck block: S 0, H 1, C 2, D 3.
int SuitRow(char16_t suit) { return suit == u'S' ? 0 : suit == u'H' ? 1 : suit == u'C' ? 2 : 3; }

// Per deck style: the red joker's column after 13 and its row, the first row of the deck's block, and
// whether the deck lies in the atlas's right half.
struct Deck {
  int jokerK, jokerRow, base;
  bool rightHalf;
};
// FaceCell indexes this table with the number of the CardTp value, so the entries must follow the
// order of that enum. Entries 2 and 6 are equal, as are 3 and 7.
constexpr Deck decks[] = {{0, 1, 14, false}, {2, 1, 10, false}, {4, 1, 6, false}, {6, 1, 2, false}, {0, 0, 14, true},
                          {2, 0, 10, true},  {4, 1, 6, false},  {6, 1, 2, false}, {6, 0, 6, true}};

// The face cell of a card of a deck style.
Vector2 FaceCell(CardTp type, CardLetter letter) {
  // These two aces have cells of their own outside their deck's block, so they must be tested
  // before the table lookup.
  if (type == CardTp::Russian_A && letter == CardLetter::DA) return {8, 1};
  if (type == CardTp::Old_A && letter == CardLetter::CA) return {9, 1};
  const auto style = static_cast<std::size_t>(type);
  // A negative style wraps to a huge unsigned number in the cast above, so this one test rejects
  // both ends of the range.
  if (style >= std::size(decks)) throw eng::ArgumentOutOfRange("Msh.Card: no deck style " + std::to_string(style));
  const Deck& deck = decks[style];
  const eng::String name = eng::EnumName(letter);
  // The cell is read from the letters of the enumerator's name, so renaming an enumerator moves
  // its card. A joker in style 1 with R as second letter lands at column 13 + 2 + 0 = 15, row 1.
  if (name[0] == u'J') {
    const int black = name[1] == u'R' ? 0 : 1;
    return Vector2(static_cast<float>(13 + deck.jokerK + black), static_cast<float>(deck.jokerRow));
  }
  // King of hearts in style 4: column 12 + 13 = 25, row 14 + 1 = 15.
  return Vector2(static_cast<float>(RankColumn(name[1]) + (deck.rightHalf ? 13 : 0)),
                 static_cast<float>(deck.base + SuitRow(name[0])));
}

Vector2 BackCell(CardBackTp backType) {
  // Backs fill columns 13 to 25 row by row: value 15 gives column 15 % 13 + 13 = 15 and row 1.
  const int v = static_cast<int>(backType);
  return Vector2(static_cast<float>(v % 13 + 13), static_cast<float>(v / 13));
}

Vector2 UnoCell(UnoCardLetter letter) {
  // The two wild cards must leave before the name is split into colour and value: W has no second
  // letter, and the D of WD4 would be taken for the value in column 25.
  if (letter == UnoCardLetter::W) return {19, 0};
  if (letter == UnoCardLetter::WD4) return {20, 0};
  const eng::String name = eng::EnumName(letter);
  const char16_t value = name[1];
  // Digits 0 to 9 take columns 13 to 22, which leaves 23 to 25 for S, R and D.
  const int col = value == u'D' ? 25 : value == u'R' ? 24 : value == u'S' ? 23 : 13 + (value - u'0');
  const int row = name[0] == u'R' ? 9 : name[0] == u'Y' ? 8 : name[0] == u'G' ? 7 : 6;
  return Vector2(static_cast<float>(col), static_cast<float>(row));
}

// Gives the cell's low corner in texture space; Card adds CardUvSz once more to reach the opposite
// corner.
Vector2 Scaled(Vector2 cell) { return eng::Vector2::Scale(Msh::CardUvSz, cell); }

// The box corners k scaled by s and moved by p.
std::vector<Vector3> Corners(std::initializer_list<int> k, Vector3 s, Vector3 p = Vector3::zero) {
  std::vector<Vector3> out;
  out.reserve(k.size());
  for (const int i : k) out.push_back(Vector3::Scale(Msh::BoxPnts[static_cast<std::size_t>(i)], s) + p);
  return out;
}

// n copies of the eight box corners scaled by s and moved by p.
std::vector<Vector3> Copies(int n, Vector3 s, Vector3 p = Vector3::zero) {
  // Corner i of copy n sits at index 8 n + i. Separate copies let faces that meet in one corner
  // carry different texture coordinates.
  std::vector<Vector3> out;
  for (int copy = 0; copy < n; ++copy) {
    const auto block = Corners({0, 1, 2, 3, 4, 5, 6, 7}, s, p);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

// Flat upload of quads (a, b, c, d) as (a, b, c), (a, c, d) with one texture coordinate per vertex.
void UploadQuads(Msh::MeshRef& mesh, std::vector<Vector3> vs, std::vector<Vector2> uv,
                 std::initializer_list<std::array<int, 4>> quads) {
  std::vector<int> ts;
  ts.reserve(quads.size() * 6);
  for (const auto& q : quads) ExtMsh::Fc(ts, q[0], q[1], q[2], q[3]);
  Msh(std::move(vs), std::move(ts), std::move(uv), false).Upd(mesh, std::nullopt, true, false);
}

// One pattern per pip count 0 to 6, read as three rows of three from the lowest y up, with + for a
// lit cell. Domino reads character 3 * row + column.
constexpr std::string_view pipPatterns[7] = {"---------", "----+----", "+-------+", "+---+---+",
                                             "+-+---+-+", "+-+-+-+-+", "+-++-++-+"};

}  // namespace

void Msh::Card(MeshRef& mesh, int corN, float corR, Vector3 sz, CardTp type, CardLetter letter, CardBackTp backType) {
  Card(mesh, corN, corR, sz, Scaled(FaceCell(type, letter)), Scaled(BackCell(backType)));
}

void Msh::UnoCard(MeshRef& mesh, int corN, float corR, Vector3 sz, UnoCardLetter unoLetter) {
  Card(mesh, corN, corR, sz, Scaled(UnoCell(unoLetter)), Scaled(BackCell(CardBackTp::Uno)));
}

void Msh::Card(MeshRef& mesh, int corN, float corR, Vector3 sz, Vector2 uvF1, Vector2 uvB) {
  // corN divides the corner angle below, so zero must be stopped here.
  ArgChecks::AtLeast("Msh.Card: corN", corN, 1);
  // The arc centres, pulled in by corR, in the order upper left, upper right, lower right, lower
  // left on the -z side and then the same on +z. Equal order on both sides lets rim point i and
  // point count + i face each other.
  const std::vector<Vector3> inner = Corners({4, 7, 3, 0, 5, 6, 2, 1}, {sz.x / 2 - corR, sz.y / 2 - corR, sz.z / 2});
  const int count = 4 * (corN + 1);
  std::vector<Vector3> rim;
  rim.reserve(static_cast<std::size_t>(2 * count));
  for (int c = 0; c < 8; ++c) {
    const int q = c % 4;
    for (int j = 0; j <= corN; ++j) {
      // Corner q covers the quarter turn from (q - 1) * 90 to q * 90 degrees, so one arc ends in
      // the direction where the next begins and the straight edges need no extra points.
      const float alpha =
          Ang::EngineYaw((static_cast<float>(q - 1) + static_cast<float>(j) / static_cast<float>(corN)) * 90.0f);
      rim.push_back(inner[static_cast<std::size_t>(c)] + Vector3(M::Cos(alpha), M::Sin(alpha), 0) * corR);
    }
  }

  // Every triangle corner its own vertex: sides (0, 0), the face and the (mirrored) back in their cells.
  Msh buffer(true);
  // Six corners for each side quad and three for each of the count - 2 triangles of the two fans.
  // With corN = 1, count is 8 and the sum is 48 + 36 = 84.
  const std::size_t corners = static_cast<std::size_t>(6 * count + 3 * (count - 2) * 2);
  buffer.vs.reserve(corners);
  buffer.uv.reserve(corners);
  const Vector2 cell = CardUvSz;
  const auto put = [&](int i, int side) {
    const Vector3 p = rim[static_cast<std::size_t>(i)];
    buffer.ts.push_back(buffer.vsN());
    buffer.vs.push_back(p);
    if (side == 0) {
      buffer.uv.emplace_back(0, 0);
      return;
    }
    // On the back u falls as x rises, because the card is seen from the other side there; without
    // the swap its picture would be mirrored.
    const float u = side < 0 ? M::Remap(p.x, -sz.x / 2, sz.x / 2, uvF1.x, uvF1.x + cell.x)
                             : M::Remap(p.x, -sz.x / 2, sz.x / 2, uvB.x + cell.x, uvB.x);
    const float v0 = side < 0 ? uvF1.y : uvB.y;
    buffer.uv.emplace_back(u, M::Remap(p.y, -sz.y / 2, sz.y / 2, v0, v0 + cell.y));
  };
  for (int i = 0; i < count; ++i) {
    // The wrap joins the last rim point to the first and closes the side wall.
    const int d = (i + 1) % count;
    for (const int k : {i, count + i, count + d, i, count + d, d}) put(k, 0);
  }
  // A fan from one rim point covers the whole outline because a rounded rectangle is convex. The
  // back fan below runs its corners in reverse so that it faces +z.
  for (int i = 2; i < count; ++i)
    for (const int k : {0, i - 1, i}) put(k, -1);
  for (int i = 0; i + 3 <= count; ++i)
    for (const int k : {count + i + 2, count + i + 1, count}) put(k, 1);
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::Domino(MeshRef& mesh, int corSeg, int corRing, float corR, Vector3 sz, Vector3 w, eng::Vector2Int n, int type,
                 bool isVerNor) {
  ArgChecks::AtLeast("Msh.Domino: corSeg", corSeg, 1);
  ArgChecks::AtLeast("Msh.Domino: corRing", corRing, 1);
  // Each box corner owns a patch of rowsPer by cols vertices, and m is where the pip vertices
  // start. With corSeg = corRing = 2, m is 8 * 3 * 3 = 72 and P(1, 0, 0) is 9.
  const int cols = corSeg + 1, rowsPer = corRing + 1, m = 8 * rowsPer * cols;
  const auto P = [&](int c, int j, int k) { return k + (j + c * rowsPer) * cols; };
  // The atlas is three cells wide and has one half per type: v runs from 0.01 to 0.49 for type 0
  // and from 0.51 to 0.99 for type 1. Plain surfaces use the single point cellUv(0, 0).
  const auto cellUv = [type](float a, float b) {
    return Vector2(a / 3, 0.48f * b + 0.5f * static_cast<float>(M::RepIdx(type, 2)) + 0.01f);
  };

  Msh buffer(isVerNor);
  // The 80 extra vertices are 18 pip cells of four, four frame corners and four bar corners.
  buffer.vs.reserve(static_cast<std::size_t>(m + 80));
  buffer.uv.reserve(static_cast<std::size_t>(m + 80));
  const Vector3 half = sz / 2 - Vector3::one * corR;
  for (int c = 0; c < 8; ++c) {
    const Vector3 corner = Vector3::Scale(BoxPnts[static_cast<std::size_t>(c)], half);
    for (int j = 0; j <= corRing; ++j) {
      // Lower corners sweep from -90 to 0 degrees and upper ones from 0 to 90, so the last row of
      // a lower patch and the first row of the one above are at the same latitude.
      const float lat = (c < 4 ? -90.0f : 0.0f) + 90.0f * static_cast<float>(j) / static_cast<float>(corRing);
      for (int k = 0; k <= corSeg; ++k) {
        // Longitudes step back by 90 per corner, so the first column of corner c matches the last
        // column of corner c + 1. The edge strips further down depend on this.
        const float lon =
            180.0f - 90.0f * static_cast<float>(c) + 90.0f * static_cast<float>(k) / static_cast<float>(corSeg);
        buffer.vs.push_back(corner + Crv::AngRr(lon, lat, 0, corR, 0));
        buffer.uv.push_back(cellUv(0, 0));
      }
    }
  }

  // Pip cells: half i, row j, column k, corner e at m + 36 i + 12 j + 4 k + e.
  const float pa = (sz.x - 2 * w.x - 2 * corR) / 3, pb = (sz.y - 2 * w.y - w.z - 2 * corR) / 6;
  const Vector2 cellCorners[4] = {{-pa / 2, -pb / 2}, {-pa / 2, pb / 2}, {pa / 2, pb / 2}, {pa / 2, -pb / 2}};
  const Vector2 lit[4] = {cellUv(0, 0), cellUv(0, 1), cellUv(1, 1), cellUv(1, 0)};
  const int pips[2] = {M::RepIdx(n.x, 7), M::RepIdx(n.y, 7)};
  for (int i = 0; i < 2; ++i) {
    // Moves a half clear of the bar. With sz.y = 16, w.y = 0.5, w.z = 2 and corR = 0.5, pb is 2
    // and the shift is 4, so the upper half spans y = 1 to 7 and the bar fills -1 to 1.
    const float shift = (i == 0 ? -1.0f : 1.0f) * (w.z / 2 + 1.5f * pb);
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        const bool on = pipPatterns[pips[i]][static_cast<std::size_t>(3 * j + k)] == '+';
        const Vector3 centre(pa * static_cast<float>(k - 1), pb * static_cast<float>(j - 1) + shift, -sz.z / 2);
        // Cells don't share vertices, since a lit cell and an unlit neighbour need different
        // texture coordinates at the same point.
        for (int e = 0; e < 4; ++e) {
          buffer.vs.push_back(centre + Vector3(cellCorners[e].x, cellCorners[e].y, 0));
          buffer.uv.push_back(on ? lit[e] : cellUv(0, 0));
        }
      }
    }
  }
  const auto pip = [m](int i, int j, int k, int e) { return m + 36 * i + 12 * j + 4 * k + e; };
  // The pip area's outer corners, then the bar's.
  const int frame = buffer.vsN();
  // Copies with plain coordinates, in the same clockwise order from the lower left as rim below,
  // so that equal indices pair up when the two outlines are joined.
  for (const int p : {pip(0, 0, 0, 0), pip(1, 2, 0, 1), pip(1, 2, 2, 2), pip(0, 0, 2, 3)}) {
    buffer.vs.push_back(buffer.vs[static_cast<std::size_t>(p)]);
    buffer.uv.push_back(cellUv(0, 0));
  }
  const Vector2 barUv[4] = {cellUv(2, 0), cellUv(2, 1), cellUv(3, 1), cellUv(3, 0)};
  int e = 0;
  // The bar's corners are the facing edges of the two halves, copied because they need the third
  // atlas cell.
  for (const int p : {pip(0, 2, 0, 1), pip(1, 0, 0, 0), pip(1, 0, 2, 3), pip(0, 2, 2, 2)}) {
    buffer.vs.push_back(buffer.vs[static_cast<std::size_t>(p)]);
    buffer.uv.push_back(barUv[e++]);
  }

  std::vector<int>& ts = buffer.ts;
  for (int c = 0; c < 8; ++c)
    for (int j = 0; j < corRing; ++j) ExtMsh::TsLoop(ts, corSeg, P(c, j, 0), 1, P(c, j + 1, 0), 1, true, 1, 1);
  for (int c = 0; c < 8; ++c) {
    // Keeps the neighbour within its own level: 3 wraps to 0 and 7 wraps to 4. These strips round
    // the horizontal edges; the next loop rounds the upright ones.
    const int next = c < 4 ? (c + 1) % 4 : 4 + (c - 3) % 4;
    ExtMsh::TsLoop(ts, corRing, P(c, 0, 0), cols, P(next, 0, corSeg), cols, true, 1, 1000000);
  }
  for (int c = 0; c < 4; ++c) ExtMsh::TsLoop(ts, corSeg, P(c, corRing, 0), 1, P(c + 4, 0, 0), 1, true, 1, 1);
  // Flat sides between bottom corner a (its first column) and b = a + 1 (its last): -x, +z (back), +x.
  for (const int a : {0, 1, 2}) {
    const int b = a + 1;
    ExtMsh::Fc(ts, P(b, corRing, corSeg), P(b + 4, 0, corSeg), P(a + 4, 0, 0), P(a, corRing, 0));
  }
  // Rows 0 of the lower and corRing of the upper corners lie at latitude -90 and 90, where a row
  // shrinks to one point, so column 0 is enough.
  ExtMsh::Fc(ts, P(3, 0, 0), P(2, 0, 0), P(1, 0, 0), P(0, 0, 0));
  ExtMsh::Fc(ts, P(4, corRing, 0), P(5, corRing, 0), P(6, corRing, 0), P(7, corRing, 0));
  for (int c = 0; c < 18; ++c) {
    const int at = m + 4 * c;
    ExtMsh::Fc(ts, at, at + 1, at + 2, at + 3);
  }
  // The face's rim, lower left clockwise as seen from -z, joined to the pip area; then the bar.
  const int rim[4] = {P(0, corRing, corSeg), P(4, 0, corSeg), P(7, 0, 0), P(3, corRing, 0)};
  // The -z side is left out of the flat sides above because the pip cells and the bar fill its
  // middle; these four quads close the margin around them.
  for (int k = 0; k < 4; ++k) {
    const int k1 = (k + 1) % 4;
    ExtMsh::Fc(ts, rim[k], rim[k1], frame + k1, frame + k);
  }
  ExtMsh::Fc(ts, frame + 4, frame + 5, frame + 6, frame + 7);
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::MatchBox(MeshRef& boxMesh, MeshRef& boxInMesh, Vector4 boxSz, int type) {
  const Vector3 sz(boxSz.x, boxSz.y, boxSz.z);
  const float w = boxSz.w;
  const auto match = [type](Vector2 p) { return MatchUv(p.x, p.y, type); };

  // Vertices 0 to 23 are the outer box three times and 24 to 31 the inner one. The inner box keeps
  // the full x length, so the sleeve is open at both x ends.
  std::vector<Vector3> sleeve = Copies(3, sz / 2);
  const auto inside = Copies(1, Vector3(sz.x, sz.y - 2 * w, sz.z - 2 * w) / 2);
  sleeve.insert(sleeve.end(), inside.begin(), inside.end());
  std::vector<Vector2> sleeveUv;
  for (const Vector2 p : {Vector2(0, 9), Vector2(0, 2), Vector2(1, 2), Vector2(1, 9), Vector2(0, 11), Vector2(0, 18),
                          Vector2(1, 18), Vector2(1, 11), Vector2(0, 9), Vector2(0, 9), Vector2(1, 9), Vector2(1, 9),
                          Vector2(0, 11), Vector2(0, 11), Vector2(1, 11), Vector2(1, 11)})
    sleeveUv.push_back(match(p));
  // Vertices from 16 on take the plain inner colour. The print uses only the first 16: y from 2 to
  // 9 for the bottom, 9 to 11 for both z sides and 11 to 18 for the top.
  sleeveUv.resize(32, match({0.25f, 1.5f}));
  UploadQuads(boxMesh, std::move(sleeve), std::move(sleeveUv),
              {{4, 5, 6, 7}, {1, 0, 3, 2}, {8, 12, 15, 11}, {10, 14, 13, 9}, {19, 23, 31, 27},
               {31, 23, 22, 30}, {26, 30, 22, 18}, {19, 27, 26, 18}, {17, 21, 29, 25}, {29, 21, 20, 28},
               {24, 28, 20, 16}, {17, 25, 24, 16}, {31, 30, 29, 28}, {27, 31, 28, 24}, {26, 27, 24, 25},
               {25, 29, 30, 26}});

  const Vector3 s(sz.x, sz.y - 2 * w, sz.z - 2 * w);
  // The drawer is w smaller than the space in y and z, leaving w / 2 of play on each side. The
  // cavity leaves end walls of 2 w, side walls of w and a floor of w.
  const Vector3 outer(s.x, s.y - w, s.z - w), cavity(s.x - 4 * w, s.y - 2 * w, s.z - 3 * w);
  std::vector<Vector3> drawer = Copies(2, outer / 2);
  // The lift brings the cavity's top level with the drawer's. With heights 12 and 11 it is 0.5, so
  // the cavity spans -5 to 6 inside -6 to 6.
  const auto cavities = Copies(2, cavity / 2, Vector3(0, (outer.y - cavity.y) / 2, 0));
  drawer.insert(drawer.end(), cavities.begin(), cavities.end());
  std::vector<Vector2> drawerUv(16, match({0.75f, 1.5f}));
  drawerUv.resize(32, match({0.25f, 1.5f}));
  UploadQuads(boxInMesh, std::move(drawer), std::move(drawerUv),
              {{1, 5, 4, 0}, {0, 4, 7, 3}, {3, 7, 6, 2}, {2, 6, 5, 1}, {1, 0, 3, 2},
               {4, 5, 21, 20}, {29, 13, 14, 30}, {23, 22, 6, 7}, {12, 28, 31, 15}, {16, 20, 21, 17},
               {25, 29, 30, 26}, {18, 22, 23, 19}, {27, 31, 28, 24}, {24, 25, 26, 27}});
}

void Msh::MatchStick(MeshRef& mesh, float a, float f, Vector4 stickSz, Nzp nzp, int type) {
  const float x = stickSz.x, y = stickSz.y, z = stickSz.z, w = stickSz.w;
  // The stick runs from -x / 2 to x / 2 - z + y, which is y deep into the head. With x = 40, y = 2
  // and z = 4 it spans -20 to 18 and the head 16 to 20.
  const Vector3 scale((y + x - z) / 2, y / 2, y / 2), shift((y - z) / 2, 0, 0);
  // In unscaled corners the length is 2, so 2 a places the dividing square at share a of the
  // stick. That square is stored twice because the two parts need their own texture coordinates.
  const Vector3 boundary(2 * a, 0, 0);
  std::vector<Vector3> points;
  points.reserve(16);
  for (const std::vector<Vector3>& square :
       {Corners({1, 5, 4, 0}, Vector3::one), Corners({1, 5, 4, 0}, Vector3::one, boundary),
        Corners({1, 5, 4, 0}, Vector3::one, boundary), Corners({2, 6, 7, 3}, Vector3::one)}) {
    for (const Vector3& p : square) points.push_back(Vector3::Scale(p, scale) + shift);
  }
  // The burn's reach into a share of the stick; an unburnt match is at 0 whatever the share.
  const auto reach = [f](float share) { return f == 0 ? 0.0f : 0.4f * M::C01(f / share); };
  const float p = reach(a), q = reach(1 - a);
  // Each part shows a window 0.4 wide that slides as f grows. With a = 0.5 and f = 0.25 both
  // reaches are 0.2, giving 0.2, 0.6, 0.6, 0.2. The test for f == 0 also avoids 0 / 0 when a share
  // is zero.
  const float bands[4] = {p, p + 0.4f, q + 0.4f, q};

  Msh buffer(false);
  // Only the -x end gets a cap; the other end runs into the head.
  for (const auto& quad : {std::array{0, 1, 2, 3},
                           {0, 3, 7, 4},
                           {2, 1, 5, 6},
                           {3, 2, 6, 7},
                           {4, 5, 1, 0},
                           {8, 11, 15, 12},
                           {10, 9, 13, 14},
                           {11, 10, 14, 15},
                           {12, 13, 9, 8}}) {
    for (const int k : {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]}) {
      buffer.ts.push_back(buffer.vsN());
      buffer.vs.push_back(points[static_cast<std::size_t>(k)]);
      buffer.uv.push_back(MatchUv(bands[k / 4], 0.5f, type));
    }
  }

  // The head: an icosahedron stretched to (z, w, w) at the +x end, lit once the flame has reached it.
  auto head = eng::MakeRef<eng::Mesh>();
  Sphere(head, SphereTp::Icosahedron, 1, 0.5f, true);
  // Taken before the head's vertices are added, so its triangle indices can be moved behind those
  // of the stick.
  const int offset = buffer.vsN();
  for (const int t : head->Triangles()) buffer.ts.push_back(t + offset);
  // Without the test on f, a match with a close to 1 would show a lit head before it burns: a =
  // 0.95 and y = 0.1 already pass the second test at f = 0.
  const Vector2 headUv = MatchUv(f > 0.001f && a + f > 1 - y ? 0.6f : 0.9f, 0.5f, type);
  for (const Vector3& v : head->Vertices()) {
    buffer.vs.push_back(Vector3::Scale(v, Vector3(z, w, w)) + Vector3(x / 2 - z / 2, 0, 0));
    buffer.uv.push_back(headUv);
  }
  // Applied last so that stick and head move together. A factor of 1 puts the -x end at 0, and 0
  // leaves the match centred.
  const float along = x / 2 * static_cast<float>(ExtOther::I(nzp));
  for (Vector3& v : buffer.vs) v.x += along;
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::Pencil(MeshRef& mesh, int seg, float h, float hH, float hH2, float r, bool isVerNor, bool isEraser, int eRing,
                 float eR, float eH, float eBorDr, float eBorH) {
  // Radius of the cone at hH2 below the tip, by similar triangles: r = 4, hH = 10 and hH2 = 2.5
  // give 1. hH must not be zero.
  const float c = r * hH2 / hH;
  std::vector<Vector2> profile;
  std::vector<int> bands;
  std::vector<int> pairs;  // first ring of each quad strip
  if (!isEraser) {
    // Points are (radius, height) from the flat end to the tip. Rings are doubled where the colour
    // band changes, and pairs skips the step between two equal rings; ring 0 serves only the end
    // cap.
    profile = {{c, 0}, {c, 0}, {r, 0}, {r, 0}, {r, h - hH}, {r, h - hH}, {c, h - hH2}, {c, h - hH2}, {0, h}};
    bands = {4, 3, 3, 2, 2, 3, 3, 4, 4};
    pairs = {1, 3, 5, 7};
  } else {
    ArgChecks::AtLeast("Msh.Pencil: eRing", eRing, 1);
    profile = Crv::AngPnts({r - eR, eR}, eRing, eR, -90, 90, true, true);
    bands.assign(profile.size(), 0);
    const float top = eH + eBorH, wide = r + eBorDr;
    const std::vector<Vector2> rest{{r, eH},      {r, eH},      {wide, eH}, {wide, eH},  {wide, top},
                                    {wide, top},  {r, top},     {r, top},   {r, h - hH}, {r, h - hH},
                                    {c, h - hH2}, {c, h - hH2}, {0, h}};
    profile.insert(profile.end(), rest.begin(), rest.end());
    // Must match rest entry by entry, since a band is looked up by profile index.
    bands.insert(bands.end(), {0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4});
    for (int i = 0; i < eRing; ++i) pairs.push_back(i);
    // Starts at ring eRing, taken as the last of the arc, and then takes every second ring as the
    // doubled rings require.
    for (int i = eRing; i + 1 < static_cast<int>(profile.size()); i += 2) pairs.push_back(i);
  }

  Msh buffer(isVerNor);
  for (std::size_t i = 0; i < profile.size(); ++i) {
    // Picks the middle of one of five bands: band 2 gives v = 0.5.
    const Vector2 uv(0.5f, 0.1f + 0.2f * static_cast<float>(bands[i]));
    for (int j = 0; j < seg; ++j) {
      buffer.vs.push_back(
          Crv::AngV3(360.0f * static_cast<float>(j) / static_cast<float>(seg), profile[i].x, profile[i].y));
      buffer.uv.push_back(uv);
    }
  }
  for (const int i : pairs) ExtMsh::TsLoop(buffer.ts, seg, i * seg, 1, (i + 1) * seg, 1, true, 1, 0);
  ExtMsh::TsFill(buffer.ts, seg, 0, 1, false);
  buffer.Upd(mesh, std::nullopt, true, false);
}

void Msh::SawBlade(MeshRef& mesh, int seg, float h, float r, float a, float b, float rI, float a1, float a2, float a3) {
  // The angle of one tooth; a1, a2 and a3 are shares of it. With seg = 36 it is -10 degrees, so a1
  // = 0.5 puts the second point 5 degrees past the tooth's start.
  const float c = -360.0f / static_cast<float>(seg);
  Msh buffer(false);
  buffer.vs.reserve(static_cast<std::size_t>(10 * seg));
  for (int i = 0; i < seg; ++i) {
    const float at = static_cast<float>(i);
    for (const float y : {h / 2, -h / 2}) {
      // Ten vertices per tooth: 0 to 4 on the upper face and 5 to 9 below them in the same order,
      // with the hole's edge last. The quads rely on this offset of 5.
      buffer.vs.insert(buffer.vs.end(),
                       {Crv::AngV3(c * at, r, y), Crv::AngV3(c * (at + a1), a, y), Crv::AngV3(c * (at + a2), b, y),
                        Crv::AngV3(c * (at + a3), r, y), Crv::AngV3(c * at, rI, y)});
    }
  }
  std::vector<int>& ts = buffer.ts;
  for (int i = 0; i < seg; ++i) {
    // The last tooth takes its neighbour from tooth 0, which closes the disc.
    const int o = 10 * i, n = 10 * ((i + 1) % seg);
    ExtMsh::Fc(ts, o + 0, o + 1, o + 2, o + 3);
    ExtMsh::Fc(ts, o + 4, o + 0, o + 3, n + 4);
    // Fills the rest of the upper face between this tooth's end and the next one's start. The
    // lower face repeats the three pieces with opposite winding, and the last five quads form the
    // outer walls and the hole's wall.
    ExtMsh::FcT(ts, n + 4, o + 3, n + 0);
    ExtMsh::FcI(ts, o + 5, o + 6, o + 7, o + 8);
    ExtMsh::FcI(ts, o + 9, o + 5, o + 8, n + 9);
    ExtMsh::FcT(ts, n + 5, o + 8, n + 9);
    ExtMsh::Fc(ts, o + 6, o + 1, o + 0, o + 5);
    ExtMsh::Fc(ts, o + 7, o + 2, o + 1, o + 6);
    ExtMsh::Fc(ts, o + 8, o + 3, o + 2, o + 7);
    ExtMsh::Fc(ts, n + 5, n + 0, o + 3, o + 8);
    ExtMsh::Fc(ts, o + 9, o + 4, n + 4, n + 9);
  }
  buffer.Upd(mesh, std::nullopt, true, false);
}

}  // namespace Velmor
