/*
 * Decides which level text is played at a level number. The stored order starts as 1 to lvlCnt and
 * grows by random entries when a higher number is asked for, each unlike the one before. Because
 * it is saved after growing, the same number gives the same text again.
 */
#include <algorithm>

#include "engine/math/random.hpp"
#include "game/gc.hpp"
#include "game/ls.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

// The next entry of the order after prev: uniform over rnd1..rnd2 without prev.
int NextLvl(int prev, int rnd1, int rnd2) {
  using eng::Random;
  if (prev == rnd1) return Random::Range(rnd1 + 1, rnd2 + 1);
  if (prev == rnd2) return Random::Range(rnd1, rnd2);
  // The share of candidates below prev: for 3 in 1..5 it is 2 / 4, so 1, 2, 4 and 5 each come up a
  // quarter of the time.
  const float below = static_cast<float>(prev - rnd1) / static_cast<float>(rnd2 - rnd1);
  if (Random::Value() < below) return Random::Range(rnd1, prev);
  return Random::Range(prev + 1, rnd2 + 1);
}

}  // namespace

int Ls::GetLvl(int lvl, int lvlCnt, int rnd1, int rnd2) {
  using Velmor::Data;
  namespace ExtData = Velmor::ExtData;
  // Keeps the index lvl - 1 from going below 0.
  lvl = std::max(lvl, 1);
  if (ExtData::S(Data::LevelData).empty()) {
    std::vector<int> order;
    for (int i = 1; i <= lvlCnt; ++i) order.push_back(i);
    ExtData::SetList(Data::LevelData, order);
  }
  std::vector<int> order = ExtData::ListI(Data::LevelData);
  // A stored entry may exceed the present number of levels: 20 with rnd2 at 15 reads as 15.
  for (int& entry : order) entry = std::clamp(entry, rnd1, rnd2);
  if (static_cast<int>(order.size()) >= lvl) return order[lvl - 1];
  int prev = order.empty() ? rnd1 : order.back();
  while (static_cast<int>(order.size()) < lvl) {
    prev = NextLvl(prev, rnd1, rnd2);
    order.push_back(prev);
  }
  ExtData::SetList(Data::LevelData, order);
  return order.back();
}

int Ls::Lvl() const {
  const int count = static_cast<int>(levels.size());
  return GetLvl(Gc::Level, count, 1, count);
}
