/*
 * Puts the game behind the toolkit's Host interface, so the toolkit can reach it through virtual
 * calls. InstallToolkitHost hands over one GameHost, whose methods forward to the game controller,
 * the HUD controller and the level builder.
 */
#include "game/toolkit_host.hpp"

#include <memory>
#include <utility>

#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/level_builder.hpp"
#include "toolkit/scene/host.hpp"

namespace {

using Go = eng::Ref<eng::SceneObject>;
using Velmor::Fo;

// Holds no state of its own: each answer is looked up at the moment of the call, so replaced
// singletons are picked up without installing again.
class GameHost : public Velmor::Host {
 public:
  GameState State() const override { return Gc::State; }
  bool IsVib() const override { return Gc::IsVib; }
  eng::Ref<eng::Transform> GcTf() const override { return Singleton<Gc>::I()->tf(); }
  eng::Ref<eng::Transform> HudTf() const override { return Singleton<Cc>::I()->hud->GetTransform(); }

  void Anim(const Go& go, std::vector<Fo> lis, bool isSmt) override {
    Singleton<Gc>::I()->Anim(go, std::move(lis), isSmt);
  }
  // The sequence variants call static functions and need no controller instance, unlike Anim,
  // AnimTxtDst and VarTimeSet.
  eng::Sequence AnimCor(const Go& go, std::vector<Fo> lis, bool isSmt) override {
    return Gc::AnimCor(go, std::move(lis), isSmt);
  }
  void AnimTxtDst(const Go& go, std::vector<Fo> lis, bool isSmt, eng::String word, bool isPerfect) override {
    Singleton<Gc>::I()->AnimTxtDst(go, std::move(lis), isSmt, std::move(word), isPerfect);
  }
  eng::Sequence AnimTxtDstCor(const Go& go, std::vector<Fo> lis, bool isSmt, eng::String word,
                              bool isPerfect) override {
    return Gc::AnimTxtDstCor(go, std::move(lis), isSmt, std::move(word), isPerfect);
  }

  void VarTimeSet(Velmor::VarTimeField field, float time) override {
    Singleton<Gc>::I()->VarTimeSet(std::move(field), time);
  }

  Velmor::WallTuning Wall() const override {
    const auto ls = Ls::I();
    return {ls->wallN, ls->wallPwr, ls->wallHorAc, ls->wallVerAc};
  }
};

}  // namespace

// Ownership of the host passes to the toolkit; the game keeps no pointer to it.
void InstallToolkitHost() { Velmor::Host::Install(std::make_unique<GameHost>()); }
