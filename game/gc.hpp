#pragma once
// The game controller: the statics the toolkit reads (state, vibration flag) and the stored-key registry.
#include <any>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "game/game_state.hpp"
#include "toolkit/data/data_key.hpp"
#include "toolkit/scene/keyframe_record.hpp"
#include "toolkit/scene/singleton.hpp"

class Gc : public Singleton<Gc> {
 public:
  inline static GameState State = GameState::Starting;
  inline static bool IsVib = true;

  // Each stored key's default; the default's type decides the stored form. Built on first use, never changed.
  static const std::map<Velmor::Data, std::any>& Datas();

  // Keyframe player (gc_anim.cpp): the records played on go and its descendants, one frame per 1/60 s. The Cor
  // forms return the sequence unstarted; the others start it on this controller.
  static eng::Sequence AnimCor(eng::Ref<eng::SceneObject> go, std::vector<Velmor::Fo> lis, bool isSmt);
  void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt);
  // The word (a random praise word when empty) on go's first child, the animation, then go destroyed.
  static eng::Sequence AnimTxtDstCor(eng::Ref<eng::SceneObject> go, std::vector<Velmor::Fo> lis, bool isSmt,
                                     eng::String word, bool isPerfect);
  void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt, eng::String word,
                  bool isPerfect);
  // Timed value set (gc_var_time.hpp): obj's field name, a std::shared_ptr<VarTime<V>>, is re-stamped now and
  // takes value after time seconds unless it was stamped again meanwhile.
  template <class T, class V>
  void VarTimeSet(eng::Ref<T> obj, std::u16string_view name, V value, float time);
};
