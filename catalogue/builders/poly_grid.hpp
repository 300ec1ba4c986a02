#pragma once
// PolyGrid: the grid operations both builders stand on. Direction strings ("^2 >2 v2 <2": a direction character of
// "<^>v" (-X, +Z, +X, -Z) and a run length per token), turns between runs, the closing test, template placement
// from transform records and square tiles whose pivot sits in one corner.
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/material.hpp"
#include "toolkit/data/transform_record.hpp"

namespace Polygon {

struct PolyGrid {
  using Go = eng::Ref<eng::SceneObject>;
  using Tr = eng::Ref<eng::Transform>;
  using Mtl = eng::Ref<eng::Material>;
  using Tf = Velmor::Tf;

  // The quadrant of a square tile; front is +Z, left -X.
  enum class Tile { O, FL, FR, BL, BR };

  static constexpr std::u16string_view dirs = u"<^>v";

  // The index of c (lower-cased) in dirs, -1 when absent.
  static int DirI(char16_t c) noexcept;
  static int DirI(char c) noexcept { return DirI(static_cast<char16_t>(static_cast<unsigned char>(c))); }
  // 9 when i lies outside d, else DirI(d[i]).
  static int DirI(std::u16string_view d, int i) noexcept;
  // The step of direction d; (0, 0) for any other d.
  static eng::Vector2Int DirV2I(int d) noexcept;
  static eng::Vector2Int DirV2I(char16_t c) noexcept { return DirV2I(DirI(c)); }
  static eng::Vector2Int DirV2I(char c) noexcept { return DirV2I(DirI(c)); }
  static eng::Vector3 DirV3(int d) noexcept;
  static eng::Vector3 DirV3(char16_t c) noexcept { return DirV3(DirI(c)); }
  static eng::Vector3 DirV3(char c) noexcept { return DirV3(DirI(c)); }
  // The turn from heading d1 to d2: +1 right, -1 left, 0 straight on, reversing or off the table.
  static int DirCor(int d1, int d2) noexcept;
  static int DirCor(char16_t c1, char16_t c2) noexcept { return DirCor(DirI(c1), DirI(c2)); }
  static int DirCor(char c1, char c2) noexcept { return DirCor(DirI(c1), DirI(c2)); }
  // Whether the runs of the direction string end where they start.
  static bool IsFill(std::u16string_view data);
  static bool IsXz0(eng::Vector3 p) noexcept;

  // The template at path; eng::KeyNotFound naming the path when the resources hold none there.
  static Go LoadPf(std::u16string_view path);
  // A copy of pf at world position tf.p and Euler angles tf.r, under parent with that world pose kept, local scale
  // tf.s; mat, when given, on the copy's own renderer.
  static Go CrtPfGo(const Go& pf, const Tf& tf, const Tr& parent, const Mtl& mat);
  // An empty group object named name at the world pose of tf, under parent.
  static Tr NewGoTf(eng::String name, const Tf& tf, const Tr& parent);

  // t mirrored left-right (isRevX) and front-back (isRevZ).
  static Tile TileRev(Tile t, bool isRevX, bool isRevZ) noexcept;
  // The quadrant's offset at half of sz, turned by ry.
  static Tf TileTf(Tile t, float sz, float ry);
  static Tf TileRevTf(Tile t, float sz, float ry, bool isRevX, bool isRevZ) {
    return TileTf(TileRev(t, isRevX, isRevZ), sz, ry);
  }
  // pf whose pivot sits at corner t, placed in the cell frame (p2, ry2) of the group frame (p, ry).
  static void CrtTile(const Go& pf, eng::Vector3 p, float ry, eng::Vector3 p2, float ry2, Tile t, float sz,
                      const Tr& parent, const Mtl& mat);
};

}  // namespace Polygon
