#pragma once
// PolyExtension: bones by either naming scheme of the series, the rig scale, animations played with the
// catalogue's character yaw and weapon rotation, local poses, and stopping, prewarming and recolouring effects.
#include <vector>

#include "catalogue/poly_enums.hpp"
#include "catalogue/poly_records.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/animator.hpp"

namespace Polygon::PolyExtension {

using Go = eng::Ref<eng::SceneObject>;
using An = eng::Ref<eng::Animator>;
using Part = Polygon::PolyBodyPart;
using AnimId = Polygon::Anim;

// The bone by the first of PartPathDic's paths found under a; a's own transform when neither is (and for None).
eng::Ref<eng::Transform> PolyBodyPart(const Go& a, Part part);
inline eng::Ref<eng::Transform> PolyRoot(const Go& a) { return PolyBodyPart(a, Part::Root); }
inline eng::Ref<eng::Transform> PolyHips(const Go& a) { return PolyBodyPart(a, Part::Hips); }
inline eng::Ref<eng::Transform> PolySpine1(const Go& a) { return PolyBodyPart(a, Part::Spine_01); }
inline eng::Ref<eng::Transform> PolySpine2(const Go& a) { return PolyBodyPart(a, Part::Spine_02); }
inline eng::Ref<eng::Transform> PolySpine3(const Go& a) { return PolyBodyPart(a, Part::Spine_03); }
inline eng::Ref<eng::Transform> PolyElbowL(const Go& a) { return PolyBodyPart(a, Part::Elbow_L); }
inline eng::Ref<eng::Transform> PolyHandL(const Go& a) { return PolyBodyPart(a, Part::Hand_L); }
inline eng::Ref<eng::Transform> PolyElbowR(const Go& a) { return PolyBodyPart(a, Part::Elbow_R); }
inline eng::Ref<eng::Transform> PolyHandR(const Go& a) { return PolyBodyPart(a, Part::Hand_R); }
inline eng::Ref<eng::Transform> PolyHead(const Go& a) { return PolyBodyPart(a, Part::Head); }

// 1 / x of the Root bone's local scale.
float PolyScl(const Go& a);

// The character's yaw (on the animator's object) and the weapon's rotation of anim, then playing it.
void RotChr(const An& an, AnimId anim);
void RotWep(const An& an, AnimId anim, const Go& wepGo);
void RotChrWep(const An& an, AnimId anim, const Go& wepGo);
void Anim(const An& an, AnimId anim);
void AnimChr(const An& an, AnimId anim);
void AnimWep(const An& an, AnimId anim, const Go& wepGo);
void AnimChrWep(const An& an, AnimId anim, const Go& wepGo);
void AnimChrWep(const An& an, AnimId anim, const Go& wepGo, bool isChr, bool isWep);

// Local poses; the float form scales the position by s and takes (s, s, s) as scale.
void PolyTf(const Go& a, eng::Vector3 p, eng::Vector3 r);
void PolyTf(const Go& a, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s);
void PolyTf(const Go& a, eng::Vector3 p, eng::Vector3 r, float s);

// No more particles from a's system and its direct children's (which also stop looping).
void PsStop(const Go& a);
// The prewarm flag, then a deactivated and reactivated.
void PsPrewarm(const Go& a, bool isPrewarm);
// Start colours from a colour tree ("" keeps a colour), or from the effect's row of PolyFXDic.
void PsCol(const Go& a, const ColourTree& datas);
void PsCol(const Go& a, PolyFX fx);
void PsCols(const Go& go, const Velmor::TreeData<eng::String>& datas, const std::vector<int>& childs);

}  // namespace Polygon::PolyExtension
