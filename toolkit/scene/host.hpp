#pragma once
// Host: what the toolkit and the mesh library ask of the game that hosts them. The game installs its answers at
// start-up; until then (and for a toolkit used without a game) each answer is the default written beside it.
#include <memory>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/animation_curve.hpp"
#include "toolkit/scene/game_state.hpp"
#include "toolkit/scene/keyframe_record.hpp"

// The host's colour-picker component; ExtGo::Cp needs its definition only where it is called.
class ColorPicker;

namespace Velmor {

// The room wall's grid counts, bulge strength and bulge curves across and up the wall.
struct WallTuning {
  eng::Vector3Int wallN;
  float wallPwr;
  const eng::AnimationCurve& wallHorAc;
  const eng::AnimationCurve& wallVerAc;
};

class Host {
 public:
  virtual ~Host() = default;

  // The installed answers, the defaults while none are.
  static Host& Global();
  // Installs host; null goes back to the defaults.
  static void Install(std::unique_ptr<Host> host);

  // The game state: Starting.
  virtual GameState State() const;
  // Whether the player allows vibration: yes.
  virtual bool IsVib() const;
  // The parent of effects and 3D praise texts: none (the scene root).
  virtual eng::Ref<eng::Transform> GcTf() const;
  // The parent of screen praise texts: none (the scene root).
  virtual eng::Ref<eng::Transform> HudTf() const;

  // The keyframe player: the Cor forms return the animation unstarted, the others start it. The TxtDst forms put
  // the word on go's first child first and destroy go after. By default nothing plays: the Cor forms end at once.
  virtual void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt);
  virtual eng::Sequence AnimCor(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt);
  virtual void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt, eng::String word,
                          bool isPerfect);
  virtual eng::Sequence AnimTxtDstCor(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt,
                                      eng::String word, bool isPerfect);

  // The room wall's tuning: one cell per face and no bulge.
  virtual WallTuning Wall() const;
};

}  // namespace Velmor
