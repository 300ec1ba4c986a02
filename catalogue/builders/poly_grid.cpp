// Poly's tile-grid operations.
#include <array>
#include <cmath>

#include "catalogue/poly.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_materials.hpp"
#include "toolkit/scene/object_creation.hpp"

namespace Polygon {

namespace {

using Go = eng::Ref<eng::SceneObject>;
using Parent = eng::Ref<eng::Transform>;
using Mtl = eng::Ref<eng::Material>;
using Velmor::Tf;

}  // namespace

int Poly::DirI(char16_t c) noexcept {
  if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  const std::size_t i = dirs.find(c);
  return i == std::u16string_view::npos ? -1 : static_cast<int>(i);
}

int Poly::DirI(std::u16string_view d, int i) noexcept {
  // 9 tells the end of the string from an unknown character, which gives -1. DirV2I turns both
  // into a zero step.
  if (i < 0 || static_cast<std::size_t>(i) >= d.size()) return 9;
  return DirI(d[static_cast<std::size_t>(i)]);
}

eng::Vector2Int Poly::DirV2I(int d) noexcept {
  switch (d) {
    case 0:
      return {-1, 0};
    case 1:
      return {0, 1};
    case 2:
      return {1, 0};
    case 3:
      return {0, -1};
    default:
      return {0, 0};
  }
}

eng::Vector3 Poly::DirV3(int d) noexcept {
  const eng::Vector2Int v = DirV2I(d);
  return {static_cast<float>(v.x), 0.0f, static_cast<float>(v.y)};
}

// The difference d2 - d1, shifted by 3, picks the turn. From < (0) to ^ (1) k is 4, a right turn;
// from v (3) to < (0) k is 0, also a right turn, across the wrap. A difference of 2 either way is
// a reversal.
int Poly::DirCor(int d1, int d2) noexcept {
  static constexpr std::array<int, 7> turns = {1, 0, -1, 0, 1, 0, -1};
  // Widened so that any two indices give a table index without overflow.
  const long long k = static_cast<long long>(d2) - d1 + 3;
  return k < 0 || k > 6 ? 0 : turns[static_cast<std::size_t>(k)];
}

bool Poly::IsFill(std::u16string_view data) {
  eng::Vector2Int sum;
  for (const eng::String& token : Velmor::ExtStr::RgxSplitSpc(data)) {
    // An empty token has no first character to read, and substr(1) would throw on it.
    if (token.empty()) continue;
    // For "^2 >2 v2 <2" the steps (0,2), (2,0), (0,-2) and (-2,0) cancel, so the path closes. An
    // unknown direction adds nothing.
    sum += DirV2I(token[0]) * Velmor::ExtStr::I(std::u16string_view(token).substr(1));
  }
  return sum == eng::Vector2Int(0, 0);
}

bool Poly::IsXz0(eng::Vector3 p) noexcept { return std::abs(p.x) < 0.001f && std::abs(p.z) < 0.001f; }

Go Poly::LoadPf(std::u16string_view path) {
  Go pf = Velmor::A::LoadGo(path);
  if (pf.IsNull()) throw eng::KeyNotFound("no object template at \"" + eng::ToUtf8(path) + "\"");
  return pf;
}

Go Poly::CrtPfGo(const Go& pf, const Tf& tf, const Parent& parent, const Mtl& mat) {
  Go go = Velmor::Crt::PfGo(pf, tf, parent);
  if (!mat.IsNull()) Velmor::ExtGo::RenMat(go, mat);
  return go;
}

Parent Poly::NewGoTf(eng::String name, const Tf& tf, const Parent& parent) {
  Tf named = tf.C();
  named->n = std::move(name);
  return Velmor::Crt::NewTf(named, parent);
}

Poly::Tile Poly::TileRev(Tile t, bool isRevX, bool isRevZ) noexcept {
  // O has no bits to flip: it would become -1 below, outside the four quadrants.
  if (t == Tile::O) return t;
  // FL, FR, BL, BR are the bits (back, right).
  int bits = static_cast<int>(t) - 1;
  // BL is 3, so bits is 2; with both flags it becomes 3, then 1, and the result is FR.
  if (isRevX) bits ^= 1;
  if (isRevZ) bits ^= 2;
  return static_cast<Tile>(bits + 1);
}

Tf Poly::TileTf(Tile t, float sz, float ry) {
  static constexpr std::array<eng::Vector3, 5> offsets = {eng::Vector3(0, 0, 0), eng::Vector3(-1, 0, 1),
                                                          eng::Vector3(1, 0, 1), eng::Vector3(-1, 0, -1),
                                                          eng::Vector3(1, 0, -1)};
  // The offsets follow the order of Tile, so the two must change together.
  return Tf::PR(offsets[static_cast<std::size_t>(t)] * (sz / 2.0f), ry);
}

void Poly::CrtTile(const Go& pf, eng::Vector3 p, float ry, eng::Vector3 p2, float ry2, Tile t, float sz,
                   const Parent& parent, const Mtl& mat) {
  // Read from right to left: the corner offset lies in the cell frame, the cell in the group
  // frame. Both mirror flags are set, so FR with sz 5 shifts the pivot to (-2.5, 0, -2.5).
  CrtPfGo(pf, Tf::PR(p, ry) * Tf::PR(p2, ry2) * TileRevTf(t, sz, 0, true, true), parent, mat);
}

}  // namespace Polygon
