/*
 * Passes a character's leaderboard record to the name display that the game controller's follow
 * mode selects: the HWP component on the same object, a spawned follower object, or both.
 * CreateName keeps the follower's text handle, and RemoveName later blanks the text through it.
 * RemoveName destroys nothing.
 */
#include "game/character.hpp"

#include "engine/core/platform.hpp"
#include "engine/core/resources.hpp"
#include "engine/math/scalar.hpp"
#include "game/worker_spawner.hpp"
#include "game/game_controller.hpp"
#include "game/hud/name_tags.hpp"
#include "toolkit/data/string_ops.hpp"

void Character::Init() { P(Bs::I()->tf()); }

void Character::CreateName(const LeaderBoardData& lbd) {
  data = lbd;
  const auto gc = Gc::I();
  const FollowType type = gc->followType;
  if (type == FollowType::None) return;
  const eng::String name = gc->isNameUppercase ? Velmor::ExtStr::U(lbd.name) : lbd.name;
  hwp = GetComponent<HWP>();
  if (hwp.Present()) {
    // The arrow and the manager's shared text style scale with the screen width: at 1000 pixels
    // the size is 60 and the vertical text offset is -96.
    const float size = static_cast<float>(eng::Platform::ScreenWidth()) * 0.06f;
    HWPInfo& info = *hwp->info;
    info.arrow.size = size;
    if (const auto manager = HWPManager::I(); manager.Present()) {
      manager->TextStyle.fontSize = eng::Mathf::RoundToInt(size);
      manager->TextStyle.contentOffset = eng::Vector2(0, -1.6f * size);
    }
    info.text = name;
    info.color = lbd.col;
    info.character = eng::Ref<Character>::FromThis(this);
  }
  if (type != FollowType::Follow && type != FollowType::FollowPointer) return;
  const auto follow =
      Ins(eng::Resources::Load<Follow>(u"Main/FollowName"), Tp(), eng::Quaternion::identity, gc->tf());
  follow->followTf = tf();
  // RemoveName reaches the follower's text only through this handle. If the first child has no
  // WorldText, the follower stays unnamed.
  followTmp = follow->tf()->GetChild(0)->GetComponent<eng::WorldText>();
  if (!followTmp.Present()) return;
  followTmp->SetText(name);
  followTmp->SetColor(lbd.col);
}

void Character::RemoveName() {
  const FollowType type = Gc::I()->followType;
  if (type == FollowType::None) return;
  hwp = GetComponent<HWP>();
  if (hwp.Present()) {
    hwp->info->text.clear();
    hwp->info->arrow.size = 0;
  }
  if (type != FollowType::Follow && type != FollowType::FollowPointer) return;
  if (followTmp.Present()) followTmp->SetText(eng::String());
}
