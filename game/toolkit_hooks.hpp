#pragma once
// The fixed points where the toolkit and the mesh library call back into the game: the only game header they
// include. The game implements them (toolkit_hooks.cpp); the libraries of that cycle link as one group.
#include <any>
#include <map>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/animation_curve.hpp"
#include "game/game_state.hpp"
#include "toolkit/data/data_key.hpp"
#include "toolkit/scene/keyframe_record.hpp"

// The game's colour-picker panel; ExtGo::Cp needs its definition only where it is called.
class ColorPicker;

namespace ToolkitHooks {

// The game controller: its state, its vibration flag, each stored key's default and its transform.
GameState State();
bool IsVib();
const std::map<Velmor::Data, std::any>& Datas();
eng::Ref<eng::Transform> GcTf();

// The game controller's keyframe player.
void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt);
eng::Sequence AnimCor(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt);
void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt, eng::String word,
                bool isPerfect);
eng::Sequence AnimTxtDstCor(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt,
                            eng::String word, bool isPerfect);

// The HUD root's transform.
eng::Ref<eng::Transform> HudTf();

// The level builder's wall tuning, read from the live level builder.
struct WallTuning {
  eng::Vector3Int wallN;
  float wallPwr;
  const eng::AnimationCurve& wallHorAc;
  const eng::AnimationCurve& wallVerAc;
};
WallTuning Wall();

}  // namespace ToolkitHooks
