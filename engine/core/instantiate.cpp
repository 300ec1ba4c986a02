/*
 * Deep-copies a scene object in passes. CopyTree clones the hierarchy and records each original
 * with its copy in a CloneMap, then every cloned component remaps its references through that map,
 * and last a placement function positions the root. Remapping waits for the full tree because a
 * component may refer to one copied later. The Instantiate overloads differ only in the placement
 * they hand to Make.
 */
#include "engine/core/instantiate.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"

namespace eng {

namespace {

Ref<SceneObject> CopyTree(const SceneObject& source, const Ref<Transform>& parent, CloneMap& map,
                          std::vector<Component*>& copies) {
  Ref<SceneObject> copy = SceneObject::Create(source.Name());
  copy->SetLayer(source.Layer());
  copy->SetTag(source.Tag());
  copy->SetActive(source.ActiveSelf());
  const Transform& from = source.TransformRaw();
  Transform& to = copy->TransformRaw();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  // False keeps the local values just copied instead of recomputing them from the world pose.
  if (!parent.IsNull()) to.SetParent(parent, false);
  map.Add(&source, *copy.Raw());
  map.Add(&from, to);
  for (const auto& component : source.Components()) {
    // The new object already has its transform, filled and mapped above; a clone would be a second
    // one.
    if (component.get() == &from) continue;
    auto clone = component->Clone();
    map.Add(component.get(), *clone);
    copies.push_back(clone.get());
    copy->AttachComponent(std::move(clone));
  }
  const Ref<Transform> copyTransform = copy->GetTransform();
  for (const Transform* child : from.ChildrenRaw()) CopyTree(*child->Owner(), copyTransform, map, copies);
  return copy;
}

// Copies original, places the copy, then lets its behaviours run their creation callbacks.
template <class Place>
Ref<SceneObject> Make(const Ref<SceneObject>& original, Place place) {
  const SceneObject& source = *original;
  // Declared before the first copy and alive past place, so creation callbacks meet remapped
  // references and the final position.
  detail::CallbackDeferral deferral;
  CloneMap map;
  std::vector<Component*> copies;
  Ref<SceneObject> copy = CopyTree(source, nullptr, map, copies);
  for (Component* component : copies) component->RemapReferences(map);
  // The parent is set only after copying has ended, so a parent inside the original cannot make
  // CopyTree walk into its own copy.
  place(source.TransformRaw(), copy->TransformRaw());
  return copy;
}

}  // namespace

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original) {
  return Make(original, [](const Transform& from, Transform& to) {
    // The copied values are relative to the template's parent, which the copy lacks: local x 1
    // under an unrotated, unscaled parent at x 10 must become 11.
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
  });
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent, bool worldPositionStays) {
  return Make(original, [&](const Transform& from, Transform& to) {
    if (worldPositionStays) {
      to.SetPosition(from.Position());
      to.SetRotation(from.Rotation());
      // At the root local scale equals world scale, so local 2 under a parent of scale 3 is
      // written as 6 before SetParent converts it.
      to.SetLocalScale(from.LossyScale());
    }
    to.SetParent(parent, worldPositionStays);
  });
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation) {
  return Make(original, [&](const Transform&, Transform& to) {
    to.SetPosition(position);
    to.SetRotation(rotation);
  });
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                             const Ref<Transform>& parent) {
  return Make(original, [&](const Transform&, Transform& to) {
    // Parent first: with false, a position set earlier would be reread as local to the parent.
    to.SetParent(parent, false);
    to.SetPosition(position);
    to.SetRotation(rotation);
  });
}

namespace detail {

// Pairs components by list position, which relies on CopyTree attaching clones in source order. An
// index past the instance's list gives an empty Ref.
Ref<Component> Counterpart(const Ref<Component>& original, const Ref<SceneObject>& instance) {
  const auto& from = original->GetSceneObject()->Components();
  const auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == original.Raw(); });
  const auto index = static_cast<std::size_t>(it - from.begin());
  const auto& to = instance->Components();
  return index < to.size() ? Ref<Component>::FromThis(to[index].get()) : Ref<Component>();
}

}  // namespace detail

}  // namespace eng
