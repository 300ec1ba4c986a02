#pragma once
// One level text: its row texts, the first row first.
#include <initializer_list>
#include <vector>

#include "engine/core/text.hpp"

class Level {
 public:
  std::vector<eng::String> data;

  Level(std::initializer_list<eng::String> rows) : data(rows) {}
};
