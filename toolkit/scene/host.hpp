#pragma once
// Host: what the toolkit and the mesh library ask of the game that hosts them. The game installs its answers at
// start-up; until then (and for a toolkit used without a game) each answer is the default written beside it.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/animation_curve.hpp"
#include "toolkit/data/var_time.hpp"
#include "toolkit/scene/app_loading.hpp"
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

// A field that holds a std::shared_ptr<VarTime<V>>, seen without its types by the game's delayed set: the stamp
// of the record it holds, and a new record stamped now, of that record's value (Restamp) or of the value to set
// (Take).
struct VarTimeField {
  std::function<float()> Stamp;
  std::function<void()> Restamp;
  std::function<void()> Take;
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

  // The delayed set of a VarTime field: re-stamped now, given its value time + 0.001 s later unless stamped again
  // meanwhile. By default nothing happens.
  virtual void VarTimeSet(VarTimeField field, float time);
};

// obj's field called name, to be given value. The field is looked up (A::Field) at each use, so a missing field,
// or one that holds no record, fails the delayed set where it runs.
template <class T, class V>
VarTimeField VarTimeFieldOf(eng::Ref<T> obj, eng::String name, V value) {
  using Held = std::shared_ptr<VarTime<V>>;
  const auto held = [obj, name] {
    const eng::FieldInfo* field = A::Field(obj, name);
    if (field == nullptr) throw eng::KeyNotFound("VarTimeSet: no field named " + eng::ToUtf8(name));
    Held record = field->Get<Held>(*obj);
    if (!record) throw eng::NullReference("VarTimeSet: the field " + eng::ToUtf8(name) + " holds no VarTime");
    return std::pair{field, record};
  };
  const auto put = [obj](const eng::FieldInfo* field, V v) {
    field->Set<Held>(*obj, std::make_shared<VarTime<V>>(std::move(v), eng::Time::Now()));
  };
  return {.Stamp = [held] { return held().second->t; },
          .Restamp = [held, put] {
            const auto [field, record] = held();
            put(field, record->val);
          },
          .Take = [held, put, value] { put(held().first, value); }};
}

template <class T>
template <class V>
void VarTime<T>::Set(const eng::Ref<V>& obj, std::u16string_view n, T v, float time) const {
  Host::Global().VarTimeSet(VarTimeFieldOf(obj, eng::String(n), std::move(v)), time);
}

}  // namespace Velmor
