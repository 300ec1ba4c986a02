/*
 * Finds bones on a character and applies the catalogue's animation, pose and effect-colour data to
 * scene objects. Bone lookup goes through PartPathDic and also yields the rig scale by which
 * attachments and weapons are sized. The combined animation helpers turn the character or weapon
 * from the AnimDic row first and then start playing. Nothing is remembered between calls; the
 * changes live on the objects passed in.
 */
#include "catalogue/poly_extension.hpp"

#include "catalogue/poly.hpp"
#include "engine/render/particle_system.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/scene/particle_factories.hpp"

namespace Polygon::PolyExtension {

namespace {

// Throws std::out_of_range for an animation without a row. Anim itself never comes here, so it can
// play one that has none.
const AnimData& Data(AnimId anim) { return Poly::AnimDic().at(anim); }

eng::Ref<eng::ParticleSystem> Ps(const eng::Ref<eng::Transform>& tf) {
  return tf->GetSceneObject()->GetComponent<eng::ParticleSystem>();
}

void StartColour(const eng::Ref<eng::Transform>& tf, const eng::String& hex) {
  if (!hex.empty()) Ps(tf)->Main().startColor = Velmor::Ps::Mmg(Velmor::ExtStr::Hex(hex));
}

}  // namespace

eng::Ref<eng::Transform> PolyBodyPart(const Go& a, Part part) {
  const auto tf = a->GetTransform();
  for (const eng::String& path : Poly::PartPathDic().at(part))
    if (!path.empty())
      if (auto bone = tf->Find(path); !bone.IsNull()) return bone;
  // A missing bone raises no error: whatever is attached ends up on a itself.
  return tf;
}

// Reads x alone, so the Root is taken as uniformly scaled. When no Root is found, the scale of a
// itself is used.
float PolyScl(const Go& a) { return 1 / PolyRoot(a)->LocalScale().x; }

void RotChr(const An& an, AnimId anim) {
  const auto tf = an->GetTransform();
  const eng::Vector3 e = tf->LocalEulerAngles();
  // Only the yaw is replaced; x and z keep their current values.
  tf->SetLocalEulerAngles({e.x, Data(anim).chrRotY, e.z});
}

void RotWep(const An&, AnimId anim, const Go& wepGo) { wepGo->GetTransform()->SetLocalEulerAngles(Data(anim).wepRot); }

void RotChrWep(const An& an, AnimId anim, const Go& wepGo) {
  RotChr(an, anim);
  RotWep(an, anim, wepGo);
}

// The enumerator's name serves as the state name, so the controller's states must be spelled the
// same.
void Anim(const An& an, AnimId anim) { an->Play(eng::EnumName(anim)); }

void AnimChr(const An& an, AnimId anim) {
  RotChr(an, anim);
  Anim(an, anim);
}

void AnimWep(const An& an, AnimId anim, const Go& wepGo) {
  RotWep(an, anim, wepGo);
  Anim(an, anim);
}

void AnimChrWep(const An& an, AnimId anim, const Go& wepGo) { AnimChrWep(an, anim, wepGo, true, true); }

void AnimChrWep(const An& an, AnimId anim, const Go& wepGo, bool isChr, bool isWep) {
  if (isChr) RotChr(an, anim);
  if (isWep) RotWep(an, anim, wepGo);
  Anim(an, anim);
}

void PolyTf(const Go& a, eng::Vector3 p, eng::Vector3 r) {
  const auto tf = a->GetTransform();
  tf->SetLocalPosition(p);
  tf->SetLocalEulerAngles(r);
}

void PolyTf(const Go& a, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s) {
  PolyTf(a, p, r);
  a->GetTransform()->SetLocalScale(s);
}

// s multiplies the position too: p.x = 2 with s = 0.5 gives a local x of 1 and a scale of 0.5.
void PolyTf(const Go& a, eng::Vector3 p, eng::Vector3 r, float s) { PolyTf(a, p * s, r, {s, s, s}); }

void PsStop(const Go& a) {
  a->GetComponent<eng::ParticleSystem>()->Main().maxParticles = 0;
  const auto tf = a->GetTransform();
  for (int i = 0; i < tf->ChildCount(); ++i) {
    auto& main = Ps(tf->GetChild(i))->Main();
    main.loop = false;
    main.maxParticles = 0;
  }
}

void PsPrewarm(const Go& a, bool isPrewarm) {
  a->GetComponent<eng::ParticleSystem>()->Main().prewarm = isPrewarm;
  // Switching the object off and on restarts a system that plays on awake, so the new flag takes
  // effect.
  a->SetActive(false);
  a->SetActive(true);
}

void PsCol(const Go& a, const ColourTree& datas) {
  datas->Do(a, [](const Go& go, Velmor::TreeData<eng::String>& node, const std::vector<int>& path) {
    PsCols(go, node, path);
  });
}

void PsCol(const Go& a, PolyFX fx) { PsCol(a, Poly::PolyFXDic().at(fx).datas); }

void PsCols(const Go& go, const Velmor::TreeData<eng::String>& datas, const std::vector<int>& childs) {
  auto tf = go->GetTransform();
  // Follows the node's path from the effect's root; an empty path stays on the root.
  for (const int i : childs) tf = tf->GetChild(i);
  StartColour(tf, datas.parent);
  // Entry i colours child i, and an empty entry is skipped before GetChild: {"", "FF0000"} touches
  // child 1 only.
  for (std::size_t i = 0; i < datas.childs.size(); ++i)
    if (!datas.childs[i].empty()) StartColour(tf->GetChild(static_cast<int>(i)), datas.childs[i]);
}

}  // namespace Polygon::PolyExtension
