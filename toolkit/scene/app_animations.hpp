#pragma once
// A: keyframe animations and floating praise texts, run as timed sequences on the game controller. An empty
// word becomes a random item of PerfectWords when isPerfect, else of GoodWords.
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/scene/keyframe_record.hpp"

namespace Velmor::A {

// Starts the animation on the game controller and returns at once.
void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt = true);
// The same animation, not started.
eng::Sequence AnimCor(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt = true);
// The word on go's first child, the animation, then go destroyed.
void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt = true,
                eng::String word = eng::String(), bool isPerfect = true);
eng::Sequence AnimTxtDstCor(const eng::Ref<eng::SceneObject>& go, std::vector<Fo> lis, bool isSmt = true,
                            eng::String word = eng::String(), bool isPerfect = true);

// "Main/Text3d" at pos under the game controller, rising and fading (AnimUp3d).
void Text3d(eng::Vector3 pos, eng::String word = eng::String(), bool isPerfect = true);
// "Main/TextUi" under the HUD root with its own local placement, popping in and out (AnimScl).
void TextUi(eng::String word = eng::String(), bool isPerfect = true);
// Rises 1.5 units while fading in and out over 40 frames, then destroys go.
void AnimUp3d(const eng::Ref<eng::SceneObject>& go, eng::String word = eng::String(), bool isPerfect = true);
// Scales 0 to 1.2, settles to 1, holds, shrinks to 0 over 90 frames, then destroys go.
void AnimScl(const eng::Ref<eng::SceneObject>& go, eng::String word = eng::String(), bool isPerfect = true);

}  // namespace Velmor::A
