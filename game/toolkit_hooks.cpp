/*
 * Forwards each hook to the game controller, the HUD controller or the level builder. Nothing is
 * cached: every call looks up the live object or static again, so a hook that goes through a
 * singleton needs that object to exist when it is called.
 */
#include "game/toolkit_hooks.hpp"

#include <utility>

#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/level_builder.hpp"

namespace ToolkitHooks {

GameState State() { return Gc::State; }
bool IsVib() { return Gc::IsVib; }
const std::map<Velmor::Data, std::any>& Datas() { return Gc::Datas(); }
eng::Ref<eng::Transform> GcTf() { return Singleton<Gc>::I()->tf(); }

// Goes through the controller instance, whereas AnimCor calls a static function and only returns
// the sequence.
void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt) {
  Singleton<Gc>::I()->Anim(go, std::move(lis), isSmt);
}

eng::Sequence AnimCor(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt) {
  return Gc::AnimCor(go, std::move(lis), isSmt);
}

void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt, eng::String word,
                bool isPerfect) {
  Singleton<Gc>::I()->AnimTxtDst(go, std::move(lis), isSmt, std::move(word), isPerfect);
}

eng::Sequence AnimTxtDstCor(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt,
                            eng::String word, bool isPerfect) {
  return Gc::AnimTxtDstCor(go, std::move(lis), isSmt, std::move(word), isPerfect);
}

eng::Ref<eng::Transform> HudTf() { return Singleton<Cc>::I()->hud->GetTransform(); }

// The two curves are returned as references into the level builder, so use the result at once and
// do not keep it beyond the builder's life; the counts and the power are copies.
WallTuning Wall() {
  const auto ls = Ls::I();
  return {ls->wallN, ls->wallPwr, ls->wallHorAc, ls->wallVerAc};
}

}  // namespace ToolkitHooks
