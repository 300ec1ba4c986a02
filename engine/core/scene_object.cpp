/*
 * Builds scene objects, spreads their active state down the hierarchy and takes them apart again.
 * Create puts a new object in one of two owning lists in the shared world state, scene objects or
 * templates, and the object remembers its slot there. Teardown dismantles an object and its
 * children, Free empties its slot, and CompactWorld later closes the gaps and renumbers the slots.
 * Between Free and CompactWorld those lists hold null entries, so code that walks them has to test
 * for null.
 */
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
std::size_t& LiveSceneObjects() { return detail::ModuleState<detail::CoreState>().counters.liveSceneObjects; }
}  // namespace

Ref<SceneObject> SceneObject::Create(String name) {
  auto object = std::make_unique<SceneObject>(PassKey{}, std::move(name));
  // The transform is wired by hand because AddComponent refuses that type; it goes in first, so
  // components_ starts with it.
  auto transform = std::make_unique<Transform>();
  detail::SetComponentType(*transform, detail::ComponentTypeId<Transform>());
  transform->owner_ = object.get();
  object->transform_ = transform.get();
  auto& world = detail::ModuleState<detail::CoreState>().world;
  object->inScene_ = !AssetScope::Active();
  // Teardown clears inScene_, so this second flag keeps which list owns the object for Free to
  // look in.
  object->listedInScene_ = object->inScene_;
  if (object->inScene_) world.components.Add(*transform);
  object->components_.push_back(std::move(transform));
  auto& owners = object->inScene_ ? world.objects : world.templates;
  object->worldSlot_ = owners.size();
  const auto ref = Ref<SceneObject>::FromThis(object.get());
  owners.push_back(std::move(object));
  return ref;
}

SceneObject::SceneObject(PassKey, String name) : Object(std::move(name)) {
  TakeWorldHandle();
  ++LiveSceneObjects();
}

SceneObject::~SceneObject() {
  // Owners are cleared before the components die, so a component's destructor finds null rather
  // than a half-destroyed object.
  for (auto& component : components_) component->owner_ = nullptr;
  components_.clear();
  --LiveSceneObjects();
}

std::size_t SceneObject::LiveCount() noexcept { return LiveSceneObjects(); }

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

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Taken before the move empties the pointer; a throw from OnAttached leaves the component
  // attached.
  Component& added = *component;
  components_.push_back(std::move(component));
  if (inScene_) detail::Components().Add(added);
  added.OnAttached();
}

void SceneObject::RemoveComponent(const Component* component) {
  const auto it = std::find_if(components_.begin(), components_.end(),
                               [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  // Moved out first, so the component is destroyed on return, when the list no longer holds it.
  const std::unique_ptr<Component> gone = std::move(*it);
  components_.erase(it);
}

void SceneObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->ParentRaw();
  RecomputeActive(parent ? parent->Owner()->activeInHierarchy_ : true);
}

void SceneObject::RecomputeActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  // An unchanged result ends the walk, since descendants depend only on it: a child switched off
  // itself stays false when its parent turns on, and nothing below it is visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  std::vector<Component*> components;  // a callback may add components
  components.reserve(components_.size());
  for (const auto& component : components_) components.push_back(component.get());
  for (Component* component : components)
    RunGuarded([&] { component->OnHierarchyActiveChanged(); }, static_cast<Object*>(component));
  // A copy, so callbacks that reparent children don't disturb the loop.
  const auto children = transform_->ChildrenRaw();
  for (Transform* child : children) child->Owner()->RecomputeActive(now);
}

namespace {
bool Visit(const SceneObject& object, bool includeInactive, const std::function<bool(const SceneObject&)>& visitor) {
  // An inactive object hides its whole subtree, whereas VisitAncestors skips it and climbs on.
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
  // The components stay in memory through the callbacks (a component added by one is destroyed too).
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i].get() != transform_) components_[i]->DestroyNow();
  // Held as refs because destroying one child may destroy another; Raw then gives null and it is
  // passed over.
  std::vector<Ref<SceneObject>> children;
  for (Transform* child : transform_->ChildrenRaw()) children.push_back(Ref<SceneObject>::FromThis(child->Owner()));
  for (const auto& child : children)
    if (SceneObject* object = child.Raw()) object->DestroyNow();
  transform_->Unlink();
  transform_->DestroyNow();
  // Now the parts go.
  for (const auto& component : components_) component->owner_ = nullptr;
  components_.clear();
  transform_ = nullptr;
  inScene_ = false;
}

void SceneObject::Free() {
  auto& world = detail::ModuleState<detail::CoreState>().world;
  auto& owners = listedInScene_ ? world.objects : world.templates;
  if (worldSlot_ < owners.size() && owners[worldSlot_].get() == this) {
    world.holes = true;
    // The slot becomes null at once and the object dies at the closing brace, so no member may be
    // touched after that.
    const std::unique_ptr<SceneObject> self = std::move(owners[worldSlot_]);  // the memory goes now
  }
}

namespace detail {

void CompactWorld() {
  auto& world = detail::ModuleState<detail::CoreState>().world;
  world.components.Compact();
  if (!world.holes) return;
  world.holes = false;
  for (auto* owners : {&world.objects, &world.templates}) {
    std::erase(*owners, nullptr);
    // Erasing shifts entries: from A, null, B the object B moves from slot 2 to slot 1, and Free
    // would miss it with the old number.
    for (std::size_t i = 0; i < owners->size(); ++i) (*owners)[i]->worldSlot_ = i;
  }
  std::erase(world.behaviours, nullptr);
  for (std::size_t i = 0; i < world.behaviours.size(); ++i) BehaviourAccess::SetSlot(*world.behaviours[i], i);
}

}  // namespace detail

}  // namespace eng
