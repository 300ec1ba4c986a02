#pragma once
// One cell of a level text: an empty position or a room with its side codes and worker.
#include <vector>

#include "engine/core/text.hpp"
#include "engine/math/vector3.hpp"

struct LevelCell {
  bool isRoom = false;
  bool isBoss = false;
  bool isPc = false;
  int spot = 0;
  // Side codes in the order +z, +x, -z, -x; "wwww" for a boss room.
  eng::String sides;

  static LevelCell Parse(const eng::String& s);
  // The cells of a row text: trimmed and split at runs of white space.
  static std::vector<eng::String> Cells(const eng::String& row);
  // Where the worker of this cell stands from the room's centre, dp in from the room's corner; and its turn
  // about the up axis.
  eng::Vector3 SpotOffset(eng::Vector3 dp) const;
  float SpotTurn() const { return spot == 1 || spot == 2 ? 0.0f : 180.0f; }
};
