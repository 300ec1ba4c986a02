#pragma once
// RoadData: a piece of a generated road. Records are shared: hold them through std::shared_ptr.
#include "engine/core/enum_table.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector_int.hpp"

namespace Velmor {

// Turn (left, forward, right) and slope (down, level, up) of a road piece.
ENG_ENUM(RoadDir, LD = 0, FD = 1, RD = 2, L = 3, F = 4, R = 5, LU = 6, FU = 7, RU = 8);

class RoadData {
 public:
  RoadDir dir;
  eng::Vector3Int pos;
  eng::Quaternion rot;

  RoadData(RoadDir dir_, eng::Vector3Int pos_, eng::Quaternion rot_) : dir(dir_), pos(pos_), rot(rot_) {}
  RoadData(const RoadData&) = delete;
  RoadData& operator=(const RoadData&) = delete;
};

}  // namespace Velmor
