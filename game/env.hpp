#pragma once
// One colour scheme of a level.
#include "engine/math/color.hpp"

struct Env {
  eng::Color wall;
  eng::Color door;
  eng::Color doorOpen;
  eng::Color floor;
  eng::Color slide;
  eng::Color slideBody;
};
