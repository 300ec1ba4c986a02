#pragma once
// One character's leaderboard record, and the operations on the records of the level's characters.
#include <utility>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"

struct LeaderBoardData {
  eng::String name;
  float score = 0.0f;
  float score2 = 0.0f;
  bool isPlayer = false;
  bool isLive = true;
  eng::Color col;

  LeaderBoardData() = default;
  LeaderBoardData(eng::String name_, float score_, float score2_, bool isPlayer_, bool isLive_, eng::Color col_)
      : name(std::move(name_)), score(score_), score2(score2_), isPlayer(isPlayer_), isLive(isLive_), col(col_) {}

  // format with "(name)", "(score)", "(score2)" and "(place)" replaced.
  eng::String Format(const eng::String& format, int place) const;

  // The records of the worker manager's characters, in its order.
  static std::vector<LeaderBoardData> GetDatas();
  // Gives every character its record when the level is built.
  static void SetDatas();
  // The player's record with this name, handed to the player's name tag.
  static void SetPlayerData(const eng::String& name);
  // Clears every character's name tag.
  static void RemoveNames();
  // Live records first, each group by score, highest first; stable.
  static void Sort(std::vector<LeaderBoardData>& datas);
  // The first player record's index, or -1.
  static int PlayerIdx(const std::vector<LeaderBoardData>& datas);
};
