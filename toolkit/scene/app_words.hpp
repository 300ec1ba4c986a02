#pragma once
// A: the game's word lists: praise words for the praise texts and display names for the bots. Filled on
// first use; ordinary lists that nothing changes afterwards.
#include <vector>

#include "engine/core/text.hpp"

namespace Velmor::A {

std::vector<eng::String>& PerfectWords();
std::vector<eng::String>& GoodWords();
// 200 common English given names and surnames, one word each, 198 distinct.
std::vector<eng::String>& Names();

}  // namespace Velmor::A
