#include "engine/core/scene_object.hpp"

#include <algorithm>

#include "engine/core/asset_scope.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {
std::size_t liveSceneObjects = 0;
}  // namespace

Ref<SceneObject> SceneObject::Create(String name) {
  auto object = std::make_shared<SceneObject>(PassKey{}, std::move(name));
  auto transform = std::make_shared<Transform>();
  detail::SetComponentType(*transform, detail::ComponentTypeId<Transform>());
  transform->owner_ = object.get();
  object->transform_ = transform.get();
  auto& world = detail::ModuleState<detail::CoreState>().world;
  object->inScene_ = !AssetScope::Active();
  if (object->inScene_) world.components.Add(*transform);
  object->components_.push_back(std::move(transform));
  auto& owners = object->inScene_ ? world.objects : world.templates;
  object->worldSlot_ = owners.size();
  owners.push_back(object);
  return Ref<SceneObject>(object);
}

SceneObject::SceneObject(PassKey, String name) : Object(std::move(name)) {
  MarkOwnedByWorld();
  ++liveSceneObjects;
}

SceneObject::~SceneObject() {
  for (auto& component : components_) component->owner_ = nullptr;
  --liveSceneObjects;
}

std::size_t SceneObject::LiveCount() noexcept { return liveSceneObjects; }

Ref<Transform> SceneObject::GetTransform() const { return Ref<Transform>::FromThis(transform_); }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRange("a layer lies in 0..31");
  layer_ = layer;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  if (inScene_) detail::Components().Add(added);
  added.OnAttached();
}

void SceneObject::RemoveComponent(const Component* component) {
  const auto it = std::find_if(components_.begin(), components_.end(),
                               [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  components_.erase(it);
}

void SceneObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->ParentRaw();
  RecomputeActive(parent ? parent->Owner()->activeInHierarchy_ : true);
}

void SceneObject::RecomputeActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  const auto components = components_;
  for (const auto& component : components)
    RunGuarded([&] { component->OnHierarchyActiveChanged(); }, Ref<Object>(component));
  const auto children = transform_->ChildrenRaw();
  for (Transform* child : children) child->Owner()->RecomputeActive(now);
}

namespace {
bool Visit(const SceneObject& object, bool includeInactive, const std::function<bool(const SceneObject&)>& visitor) {
  if (!includeInactive && !object.ActiveInHierarchy()) return false;
  if (visitor(object)) return true;
  for (const Transform* child : object.TransformRaw().ChildrenRaw())
    if (Visit(*child->Owner(), includeInactive, visitor)) return true;
  return false;
}
}  // namespace

void SceneObject::VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visitor) const {
  Visit(*this, includeInactive, visitor);
}

void SceneObject::VisitAncestors(bool includeInactive,
                                 const std::function<bool(const SceneObject&)>& visitor) const {
  for (const SceneObject* object = this; object;) {
    if ((includeInactive || object->activeInHierarchy_) && visitor(*object)) return;
    const Transform* parent = object->transform_->ParentRaw();
    object = parent ? parent->Owner() : nullptr;
  }
}

void SceneObject::Teardown() {
  tearingDown_ = true;
  const auto components = components_;  // keeps every component alive through the callbacks
  for (const auto& component : components)
    if (component.get() != transform_) component->DestroyNow();
  std::vector<std::shared_ptr<Object>> children;
  for (Transform* child : transform_->ChildrenRaw()) children.push_back(child->Owner()->shared_from_this());
  for (const auto& child : children) child->DestroyNow();
  transform_->Unlink();
  transform_->DestroyNow();
  // Let go of the parts, so that a part holding a handle to this object does not keep it alive.
  for (const auto& component : components) component->owner_ = nullptr;
  components_.clear();
  transform_ = nullptr;
  auto& world = detail::ModuleState<detail::CoreState>().world;
  auto& owners = inScene_ ? world.objects : world.templates;
  inScene_ = false;
  if (worldSlot_ < owners.size() && owners[worldSlot_].get() == this) {
    const auto self = std::move(owners[worldSlot_]);  // the memory goes when this call returns
    world.holes = true;
  }
}

namespace detail {

void CompactWorld() {
  auto& world = detail::ModuleState<detail::CoreState>().world;
  if (!world.holes) return;
  world.holes = false;
  for (auto* owners : {&world.objects, &world.templates}) {
    std::erase(*owners, nullptr);
    for (std::size_t i = 0; i < owners->size(); ++i) (*owners)[i]->worldSlot_ = i;
  }
  std::erase(world.behaviours, nullptr);
  for (std::size_t i = 0; i < world.behaviours.size(); ++i) BehaviourAccess::SetSlot(*world.behaviours[i], i);
}

}  // namespace detail

}  // namespace eng
