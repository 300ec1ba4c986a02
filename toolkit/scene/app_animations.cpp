/*
 * Starts keyframe animations by passing them to the global Host, and builds the floating praise
 * texts on top. A text is spawned from its template, given a fixed set of keyframes and sent
 * through AnimTxtDst, which sets the word and destroys the object at the end, so no caller has to
 * keep or free it.
 */
#include "toolkit/scene/app_animations.hpp"

#include "engine/math/quaternion.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/host.hpp"
#include "toolkit/scene/mb.hpp"

namespace Velmor::A {

void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt) {
  Host::Global().Anim(go, std::move(lis), isSmt);
}

eng::Sequence AnimCor(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt) {
  return Host::Global().AnimCor(go, std::move(lis), isSmt);
}

void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt, eng::String word,
                bool isPerfect) {
  Host::Global().AnimTxtDst(go, std::move(lis), isSmt, std::move(word), isPerfect);
}

eng::Sequence AnimTxtDstCor(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt,
                            eng::String word, bool isPerfect) {
  return Host::Global().AnimTxtDstCor(go, std::move(lis), isSmt, std::move(word), isPerfect);
}

void Text3d(eng::Vector3 pos, eng::String word, bool isPerfect) {
  // LoadGo gives null without complaint when the template is absent, so the path must match the
  // resource.
  const auto text = Mb::Ins(LoadGo(u"Main/Text3d"), pos, eng::Quaternion::identity, Host::Global().GcTf());
  AnimUp3d(text, std::move(word), isPerfect);
}

void TextUi(eng::String word, bool isPerfect) {
  const auto text = Mb::Ins(LoadGo(u"Main/TextUi"), Host::Global().HudTf());
  AnimScl(text, std::move(word), isPerfect);
}

void AnimUp3d(const eng::Ref<eng::SceneObject>& go, eng::String word, bool isPerfect) {
  // Fades in on the spot up to frame 10, climbs to 1 by frame 30, then covers the last half unit
  // while fading out.
  std::vector<Fo> keys = {Fo::Fc(0).Py(0).Ca(0.0f), Fo::Fc(10).Py(0).Ca(1.0f), Fo::Fc(30).Py(1).Ca(1.0f),
                          Fo::Fc(40).Py(1.5f).Ca(0.0f)};
  AnimTxtDst(go, std::move(keys), true, std::move(word), isPerfect);
}

void AnimScl(const eng::Ref<eng::SceneObject>& go, eng::String word, bool isPerfect) {
  // Frames 40 and 70 carry the same scale, which makes the hold between them.
  std::vector<Fo> keys = {Fo::Fc(0).S(0.0f), Fo::Fc(30).S(1.2f), Fo::Fc(40).S(1.0f), Fo::Fc(70).S(1.0f),
                          Fo::Fc(90).S(0.0f)};
  AnimTxtDst(go, std::move(keys), true, std::move(word), isPerfect);
}

}  // namespace Velmor::A
