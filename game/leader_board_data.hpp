#pragma once
// Leaderboard entries of the level, as far as the game controller and level builder use them.
#include <vector>

#include "engine/core/text.hpp"

struct LeaderBoardData {
  eng::String name;

  // The entries of the current level.
  static std::vector<LeaderBoardData> GetDatas() { return datas; }
  // Clears the names shown over the level.
  static void RemoveNames() {}
  // Names the entries of a freshly built level.
  static void SetDatas() {}

 private:
  inline static std::vector<LeaderBoardData> datas;
};
