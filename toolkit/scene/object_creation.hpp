#pragma once
// Crt: scene objects made from transform records: primitives, empty objects and template instances, random
// placement with a minimum spacing, and a short-lived coloured effect. "Named" means the object takes tf's
// name unless it is empty. parTf null is the scene root.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/primitives.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/scene/ext_go_paths.hpp"

namespace Velmor::Crt {

using Go = eng::Ref<eng::SceneObject>;
using Tr = eng::Ref<eng::Transform>;

// The name of an object made by NewGo from a record without a name.
inline constexpr std::u16string_view newGoName = u"NewGo";

// An instance of "Main/Effect" at pos under the game controller, its material colour col, destroyed 1 s later;
// nothing when the template is missing.
void Effect(eng::Vector3 pos, eng::Color col);

// A primitive at world position tf.p, world Euler angles tf.r and scale tf.s set before parenting (so tf.s is
// its world scale); c all zero means white. Named, then put under parTf keeping its world pose.
Go Pri(eng::PrimitiveType type, const Tf& tf, eng::Color c = {}, const Tr& parTf = {});
// An empty object named tf.n (newGoName when empty), posed as Pri does.
Go NewGo(const Tf& tf, const Tr& parTf = {});
inline Tr NewTf(const Tf& tf, const Tr& parTf = {}) { return NewGo(tf, parTf)->GetTransform(); }

// An instance of pf under parTf at world position tf.p and rotation tf.q, then local scale tf.s; named.
Go PfGo(const Go& pf, const Tf& tf, const Tr& parTf = {});
inline Tr PfTf(const Go& pf, const Tf& tf, const Tr& parTf = {}) { return PfGo(pf, tf, parTf)->GetTransform(); }
// The instance's T, or null.
template <class T>
eng::Ref<T> Pf(const Go& pf, const Tf& tf, const Tr& parTf = {}) {
  return ExtGo::Gc<T>(PfGo(pf, tf, parTf));
}
// PfGo, then the object at the digit-text path childs below the instance ("" the instance).
inline Go PfChildGo(const Go& pf, const Tf& tf, std::u16string_view childs = u"", const Tr& parTf = {}) {
  return ExtGo::ChildGo(PfGo(pf, tf, parTf), childs);
}
inline Tr PfChildTf(const Go& pf, const Tf& tf, std::u16string_view childs = u"", const Tr& parTf = {}) {
  return ExtGo::Child(PfGo(pf, tf, parTf), childs);
}
template <class T>
eng::Ref<T> PfChild(const Go& pf, const Tf& tf, std::u16string_view childs = u"", const Tr& parTf = {}) {
  return ExtGo::Child<T>(PfGo(pf, tf, parTf), childs);
}

// A random template of pfs at a position, Euler angles and scale each drawn between a's and b's, named a.n.
// pfs must hold a template (eng::ArgumentOutOfRange otherwise).
Go RndGo(const std::vector<Go>& pfs, const Tf& a, const Tf& b, const Tr& parTf = {});
// Up to n such instances no closer than dis to each other; gives up after 100000 draws.
std::vector<Go> RndGos(const std::vector<Go>& pfs, const Tf& a, const Tf& b, int n, float dis, const Tr& parTf = {});

}  // namespace Velmor::Crt
