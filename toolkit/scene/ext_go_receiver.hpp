#pragma once
// The receiver of the ExtGo operations: a scene object, or what leads to one. A component stands for its scene
// object; a 3D or 2D collision record for the other party's object (its rigid body's object when it has one,
// else its collider's, by the record's own rule). A null or destroyed component fails here with the engine's
// error; a scene object handle is taken as it is, null included.
#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/collision_2d.hpp"

namespace Velmor::ExtGo {

class Receiver : public eng::Ref<eng::SceneObject> {
 public:
  Receiver(eng::Ref<eng::SceneObject> a) : Ref(std::move(a)) {}  // NOLINT: receivers convert implicitly
  Receiver(std::nullptr_t) {}                                      // NOLINT: a null scene object
  template <class T>
    requires std::derived_from<T, eng::Component>
  Receiver(const eng::Ref<T>& a) : Ref(a->GetSceneObject()) {}  // NOLINT
  Receiver(const eng::Collision& a) : Ref(a.GetSceneObject()) {}  // NOLINT
  Receiver(const eng::Collision2D& a) : Ref(a.GetSceneObject()) {}  // NOLINT
};

}  // namespace Velmor::ExtGo
