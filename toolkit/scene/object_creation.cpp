/*
 * Builds scene objects from transform records in two ways. Primitives and empty objects are posed
 * at the root and parented afterwards, while template instances receive their parent on creation
 * and their scale last. Random placement draws a position first, then passes through Place to
 * PfGo, so random instances follow the same template path.
 */
#include "toolkit/scene/object_creation.hpp"

#include "toolkit/data/list_ops.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/value_tests.hpp"
#include "toolkit/scene/ext_go_children.hpp"
#include "toolkit/scene/ext_go_materials.hpp"
#include "toolkit/scene/ext_go_transforms.hpp"
#include "toolkit/scene/mb.hpp"
#include "toolkit/values/colour_table.hpp"
#include "toolkit/values/random_picks.hpp"

namespace Velmor::Crt {

namespace {

// With an empty name the object keeps the one it got on creation.
void Name(const Go& go, const Tf& tf) {
  if (!ExtStr::IsNe(tf->n)) go->SetName(tf->n);
}

// World pose and scale, set while the object has no parent.
void Pose(const Go& go, const Tf& tf) {
  ExtGo::Tp(go, tf->p);
  ExtGo::Te(go, tf->r);
  ExtGo::Tls(go, tf->s);
}

}  // namespace

Go Pri(eng::PrimitiveType type, const Tf& tf, eng::Color c, const Tr& parTf) {
  Go go = eng::Primitives::CreatePrimitive(type);
  Pose(go, tf);
  ExtGo::RenMatCol(go, ExtOther::IsDef(c) ? C::I : c);
  Name(go, tf);
  ExtGo::Par(go, parTf);
  return go;
}

Go NewGo(const Tf& tf, const Tr& parTf) {
  Go go = eng::SceneObject::Create(ExtStr::IsNe(tf->n) ? eng::String(newGoName) : tf->n);
  Pose(go, tf);
  ExtGo::Par(go, parTf);
  return go;
}

Go PfGo(const Go& pf, const Tf& tf, const Tr& parTf) {
  // The scale is set under the parent and is therefore local: with a parent scaled by 2, tf.s of 3
  // gives a world scale of 6, where Pri would give 3.
  Go go = Mb::Ins(pf, tf->p, tf.q(), parTf);
  ExtGo::Tls(go, tf->s);
  Name(go, tf);
  return go;
}

namespace {

// pf at pos with Euler angles and scale drawn between a's and b's, named a.n.
Go Place(const Go& pf, const Tf& a, const Tf& b, eng::Vector3 pos, const Tr& parTf) {
  // Separate statements fix the order of the draws, rotation before scale; C++ leaves the
  // evaluation order of function arguments unspecified.
  const eng::Vector3 rot = Rnd::Pos(a->r, b->r);
  const eng::Vector3 scale = Rnd::Pos(a->s, b->s);
  return PfGo(pf, Tf::NPRS(a->n, pos, rot, scale), parTf);
}

}  // namespace

Go RndGo(const std::vector<Go>& pfs, const Tf& a, const Tf& b, const Tr& parTf) {
  const Go pf = ExtList::Rnd(pfs);
  return Place(pf, a, b, Rnd::Pos(a->p, b->p), parTf);
}

std::vector<Go> RndGos(const std::vector<Go>& pfs, const Tf& a, const Tf& b, int n, float dis, const Tr& parTf) {
  std::vector<eng::Vector3> accepted;
  std::vector<Go> result;
  // The budget counts rejected draws as well as accepted ones, so a spacing too wide for the
  // region ends with fewer than n objects. With n of 0 or less nothing is drawn and the result is
  // empty.
  for (int budget = 100000; static_cast<int>(accepted.size()) < n && budget > 0; --budget) {
    const eng::Vector3 pos = Rnd::Pos(a->p, b->p);
    bool isFar = true;
    for (const eng::Vector3 q : accepted) {
      // The comparison is strict: with dis 2 and an accepted point at the origin, (1.5, 0, 0) is
      // rejected and (2, 0, 0) is kept.
      if (eng::Vector3::Distance(q, pos) < dis) {
        isFar = false;
        break;
      }
    }
    if (!isFar) continue;
    accepted.push_back(pos);
    // A template is picked only once its position is accepted, so rejected draws create no object.
    result.push_back(Place(ExtList::Rnd(pfs), a, b, pos, parTf));
  }
  return result;
}

}  // namespace Velmor::Crt
