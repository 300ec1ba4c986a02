#include "game/character.hpp"

#include "game/bs.hpp"
#include "game/gc.hpp"

void Character::Init() { P(Bs::I()->tf()); }

void Character::CreateName(const LeaderBoardData& lbd) { data = lbd; }

void Character::RemoveName() {
  const FollowType type = Gc::I()->followType;
  if (type != FollowType::Follow && type != FollowType::FollowPointer) return;
  if (followTmp.Present()) followTmp->SetText(eng::String());
}
