#pragma once
// Level numbers run from 1 to the largest int; the level after the largest is the largest again.
#include <limits>

constexpr int NextLevel(int level) { return level < std::numeric_limits<int>::max() ? level + 1 : level; }
