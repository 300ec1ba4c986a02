#pragma once
// LevelTile: a cell of a level picture with its body and corner flags (body, LF, RF, RB, LB). The
// flag array is shared: a tile made from an array keeps that very array. Records are shared: hold
// them through std::shared_ptr.
#include <memory>
#include <vector>

#include "engine/math/vector_int.hpp"

namespace Velmor {

class LevelTile {
 public:
  eng::Vector2Int pos;
  std::shared_ptr<std::vector<bool>> actives = std::make_shared<std::vector<bool>>(5, false);

  LevelTile(eng::Vector2Int pos_, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB) : pos(pos_) {
    *actives = {isBody, isLF, isRF, isRB, isLB};
  }
  LevelTile(eng::Vector2Int pos_, std::shared_ptr<std::vector<bool>> actives_) : pos(pos_), actives(std::move(actives_)) {}
  LevelTile(const LevelTile&) = delete;
  LevelTile& operator=(const LevelTile&) = delete;
};

}  // namespace Velmor
