/*
 * Creates, collects and ranks the records of the characters held by Bs. SetDatas hands each
 * character a fresh record, GetDatas later copies the records out, and Sort and PlayerIdx work on
 * such a copy. The characters must exist before SetDatas runs, with the player's record already
 * marked isPlayer.
 */
#include "game/leader_board_data.hpp"

#include <algorithm>

#include "game/worker_spawner.hpp"
#include "game/character.hpp"
#include "game/game_controller.hpp"
#include "game/player.hpp"
#include "toolkit/data/list_ops.hpp"
#include "toolkit/data/string_format.hpp"
#include "toolkit/scene/app_words.hpp"

// The place is passed in because a record does not know its own rank.
eng::String LeaderBoardData::Format(const eng::String& format, int place) const {
  return Velmor::ExtStr::Fmt(format, u"(name)", name, u"(score)", score, u"(score2)", score2, u"(place)", place);
}

// Returns copies, so sorting the result leaves the characters and their order untouched.
std::vector<LeaderBoardData> LeaderBoardData::GetDatas() {
  std::vector<LeaderBoardData> datas;
  for (const auto& character : Bs::I()->characters) datas.push_back(character->data);
  return datas;
}

void LeaderBoardData::SetDatas() {
  const auto& characters = Bs::I()->characters;
  const int n = static_cast<int>(characters.size());
  const auto names = Velmor::ExtList::Rnd(Velmor::A::Names(), n);
  const auto cols = Velmor::ExtList::Rnd(Gc::I()->botCols, n);
  // names and cols are read at the character's own index, so both need n entries; the ones at the
  // player's index go unused.
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i]->data.isPlayer) {
      SetPlayerData(u"");
      continue;
    }
    characters[i]->CreateName(LeaderBoardData(names[i], 0, 0, false, true, cols[i]));
  }
}

// The record handed over starts with both scores at 0 and live, in the player's fixed colour and
// not a random one. Without a player nothing happens.
void LeaderBoardData::SetPlayerData(const eng::String& name) {
  const auto player = Player::I();
  if (!player.Present()) return;
  player->CreateName(LeaderBoardData(name, 0, 0, true, true, Gc::I()->playerCol));
}

void LeaderBoardData::RemoveNames() {
  for (const auto& character : Bs::I()->characters) character->RemoveName();
}

// The partition must come first, as the search for the border relies on all live records being in
// front. Each side is then sorted alone, so a dead record never passes a live one: dead 5, live 3,
// live 7 becomes live 7, live 3, dead 5.
void LeaderBoardData::Sort(std::vector<LeaderBoardData>& datas) {
  std::stable_partition(datas.begin(), datas.end(), [](const LeaderBoardData& d) { return d.isLive; });
  const auto live = std::find_if_not(datas.begin(), datas.end(), [](const LeaderBoardData& d) { return d.isLive; });
  // A strict comparison, as the sort requires; equal scores keep their earlier order.
  const auto higher = [](const LeaderBoardData& a, const LeaderBoardData& b) { return a.score > b.score; };
  std::stable_sort(datas.begin(), live, higher);
  std::stable_sort(live, datas.end(), higher);
}

// On a sorted list this is the player's rank counted from 0.
int LeaderBoardData::PlayerIdx(const std::vector<LeaderBoardData>& datas) {
  const auto it = std::find_if(datas.begin(), datas.end(), [](const LeaderBoardData& d) { return d.isPlayer; });
  return it == datas.end() ? -1 : static_cast<int>(it - datas.begin());
}
