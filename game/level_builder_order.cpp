#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/math/random.hpp"
#include "engine/store/store.hpp"
#include "game/game_controller.hpp"
#include "game/level_builder.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "toolkit/data/type_casts.hpp"

namespace {

// The next entry of the order after prev: uniform over rnd1..rnd2 without prev.
int NextLvl(int prev, int rnd1, int rnd2) {
  using eng::Random;
  if (prev == rnd1) return Random::Range(rnd1 + 1, rnd2 + 1);
  if (prev == rnd2) return Random::Range(rnd1, rnd2);
  const float below = static_cast<float>(prev - rnd1) / static_cast<float>(rnd2 - rnd1);
  if (Random::Value() < below) return Random::Range(rnd1, prev);
  return Random::Range(prev + 1, rnd2 + 1);
}

// The longest order the store keeps: more levels than anyone plays, in about 26 000 characters of text that
// every level start reads back. A jump appends the missing entries up to it.
constexpr long long maxOrder = 10000;

// The k-th text of rnd1.. that is neither a nor b.
int SkipTexts(int k, int rnd1, int a, int b) {
  for (int text = rnd1;; ++text) {
    if (text == a || text == b) continue;
    if (k-- == 0) return text;
  }
}

// A draw from 0 to n - 1 fixed by seed alone.
int SeededDraw(long long seed, int n) {
  eng::XoshiroRandom source(static_cast<std::uint32_t>(seed));
  eng::ScopedRandomSource scope(source);
  return eng::Random::Range(0, n);
}

// The entry at position p past maxOrder, from p alone, so that a jump further ahead neither draws nor stores.
// Even positions take any text, odd ones a text unlike both even neighbours: no entry repeats the one before it.
// With fewer than three texts the texts alternate.
int DerivedLvl(long long p, int rnd1, int rnd2) {
  const int span = rnd2 - rnd1 + 1;
  if (span < 3) return rnd1 + static_cast<int>(p % span);
  if (p % 2 == 0) return rnd1 + SeededDraw(p, span);
  const int before = rnd1 + SeededDraw(p - 1, span);
  const int after = rnd1 + SeededDraw(p + 1, span);
  return SkipTexts(SeededDraw(p, span - (before == after ? 1 : 2)), rnd1, before, after);
}

// The first entry past the bound, unlike the last stored one (last, once the order holds maxOrder entries). The
// stored entry is drawn unlike it, so this is DerivedLvl's entry except after an order stored otherwise.
int FirstDerivedLvl(std::optional<int> last, int rnd1, int rnd2) {
  constexpr long long p = maxOrder + 1;
  const int derived = DerivedLvl(p, rnd1, rnd2);
  const int span = rnd2 - rnd1 + 1;
  if (!last || *last != derived || span < 3) return derived;
  const int after = DerivedLvl(p + 1, rnd1, rnd2);
  return SkipTexts(SeededDraw(p, span - (*last == after ? 1 : 2)), rnd1, *last, after);
}

// The stored entry at position n after prev; the last one the store keeps is also unlike the first derived one.
int StoredLvl(long long n, int prev, int rnd1, int rnd2) {
  if (n < maxOrder || rnd2 - rnd1 < 2) return NextLvl(prev, rnd1, rnd2);
  const int next = DerivedLvl(maxOrder + 1, rnd1, rnd2);
  return SkipTexts(eng::Random::Range(0, rnd2 - rnd1 + 1 - (prev == next ? 1 : 2)), rnd1, prev, next);
}

}  // namespace

int Ls::GetLvl(int lvl, int lvlCnt, int rnd1, int rnd2) {
  using Velmor::Data;
  namespace ExtData = Velmor::ExtData;
  lvl = std::max(lvl, 1);
  if (ExtData::S(Data::LevelData).empty()) {
    std::vector<int> order;
    for (int i = 1; i <= lvlCnt; ++i) order.push_back(i);
    ExtData::SetList(Data::LevelData, order);
  }
  std::vector<int> order = ExtData::ListI(Data::LevelData);
  for (int& entry : order) entry = std::clamp(entry, rnd1, rnd2);
  if (static_cast<long long>(order.size()) >= lvl) return order[static_cast<std::size_t>(lvl - 1)];
  if (lvl == maxOrder + 1) {
    const bool isFull = static_cast<long long>(order.size()) == maxOrder;
    return FirstDerivedLvl(isFull ? std::optional<int>(order.back()) : std::nullopt, rnd1, rnd2);
  }
  if (lvl > maxOrder) return DerivedLvl(lvl, rnd1, rnd2);
  while (static_cast<int>(order.size()) < lvl) {
    const int prev = order.empty() ? rnd1 : order.back();
    order.push_back(StoredLvl(static_cast<long long>(order.size()) + 1, prev, rnd1, rnd2));
  }
  ExtData::SetList(Data::LevelData, order);
  return order.back();
}

int Ls::Lvl() const {
  const int count = static_cast<int>(levels.size());
  return GetLvl(Gc::Level, count, 1, count);
}

int Ls::PlayableLvl(int level) {
  const eng::String key = Velmor::ExtTypeCast::tS(Velmor::Data::Level);
  const eng::Store& store = eng::Store::Global();
  // A value of another kind reads as each default given.
  const bool isWhole = !store.HasKey(key) || store.GetInt(key, 0) == store.GetInt(key, 1);
  if (isWhole && level >= 1) return level;
  eng::Log::Warning(isWhole
                        ? u"the stored Level " + eng::FromUtf8(std::to_string(level)) + u" is below 1; playing level 1"
                        : eng::String(u"the stored Level is not a whole number from 1 to 2147483647; playing level 1"));
  return 1;
}
