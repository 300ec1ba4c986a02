#pragma once
// Boxes of the placeholder templates: coloured boxes from min to max, one mesh of cubes moved and scaled into
// place, and the packs' piece numbers.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/mesh.hpp"

// A box by its centre and size.
struct Cuboid {
  eng::Vector3 centre;
  eng::Vector3 size;
};

// A coloured box from min to max.
struct StandInBox {
  eng::Vector3 min;
  eng::Vector3 max;
  eng::Color color;

  Cuboid Shape() const { return {(min + max) * 0.5f, max - min}; }
};

// One mesh of the unit cube moved and scaled into each cuboid, one submesh per list.
eng::Ref<eng::Mesh> CuboidMesh(const eng::String& name, const std::vector<std::vector<Cuboid>>& submeshes);

// A piece number below 10 as the packs write it: "0" and the digit.
eng::String Num(int n);
