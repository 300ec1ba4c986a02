/*
 * Keeps the transform tree and derives world placement from local values. Setters store local
 * values and call MarkDirty, which flags the subtree; world getters call UpdateWorld, which
 * recomputes only the flagged part of the ancestor chain. World setters convert their argument
 * into the parent's space and go through the local setters. Parent and child links are raw
 * pointers kept in step on both sides, and changes of parent advance a shared epoch counter.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/core_state.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

std::uint64_t& Epoch() { return detail::ModuleState<detail::CoreState>().counters.hierarchyEpoch; }

}  // namespace

std::uint64_t Transform::HierarchyEpoch() noexcept { return Epoch(); }

// Copies the local values only. The copy starts without parent or children and dirty, so its world
// values are computed on first use.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

std::unique_ptr<Component> Transform::Clone() const { return std::make_unique<Transform>(*this); }

Ref<Transform> Transform::Parent() const { return Ref<Transform>::FromThis(parent_); }

// Relinks first, then rewrites the local values if the world placement is to stay. Setting the
// current parent again changes nothing, not even the epoch or the sibling order.
void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
  Transform* next = parent.IsNull() ? nullptr : parent.Get();
  if (next == parent_) return;
  // Walks up from the new parent; meeting this transform would mean a cycle, which would make the
  // upward walks endless. It throws before anything has changed.
  for (const Transform* t = next; t; t = t->parent_)
    if (t == this) throw InvalidOperation("a transform cannot become a child of its own subtree");
  // World values depend on the old parent, so they are read before the link changes.
  const Vector3 position = worldPositionStays ? Position() : Vector3();
  const Quaternion rotation = worldPositionStays ? Rotation() : Quaternion();
  const Vector3 scale = worldPositionStays ? LossyScale() : Vector3();
  if (parent_) parent_->RemoveChild(this);
  parent_ = next;
  ++Epoch();
  if (next) next->InsertChild(next->children_.size(), this);
  if (worldPositionStays) {
    if (next) {
      const Vector3 parentScale = next->LossyScale();
      localPosition_ = next->InverseTransformPoint(position);
      localRotation_ = Quaternion::Inverse(next->Rotation()) * rotation;
      // World scale is the per-axis product, so it is undone by division: world 6 under a parent
      // of 2 needs local 3.
      localScale_ = {scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z};
    } else {
      localPosition_ = position;
      localRotation_ = rotation;
      localScale_ = scale;
    }
  }
  // The local fields were written directly above, and even unchanged ones now mean another
  // placement, so the subtree must be flagged here.
  MarkDirty();
  // Comes last, so that the owner is refreshed with the new parent link in place.
  if (SceneObject* owner = Owner()) owner->RefreshActiveInHierarchy();
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw ArgumentOutOfRange("child index out of range");
  return Ref<Transform>::FromThis(children_[static_cast<std::size_t>(index)]);
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after this transform has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. The parent stays the same, so neither the epoch nor the world values change.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  Transform* parent = parent_;
  parent->RemoveChild(this);
  const int clamped = std::clamp(index, 0, static_cast<int>(parent->children_.size()));
  parent->InsertChild(static_cast<std::size_t>(clamped), this);
}

void Transform::SetAsLastSibling() {
  // The size is one too high once this transform is removed; the clamp brings it to the end, 3 to
  // 2 among three children.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Ref<Transform> Transform::Root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return Ref<Transform>::FromThis(const_cast<Transform*>(t));
}

// A transform counts as a child of itself, since the walk starts here.
bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Descends one level per name and takes the first match in sibling order. It does not go back: if
// the first "a" has no "b", "a/b" is null even when a second "a" has one.
Ref<Transform> Transform::Find(std::u16string_view path) const {
  const Transform* current = this;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find(u'/', start);
    const std::u16string_view name = path.substr(start, slash == std::u16string_view::npos ? slash : slash - start);
    const auto& children = current->children_;
    const auto it = std::find_if(children.begin(), children.end(),
                                 [name](const Transform* child) { return child->Owner()->Name() == name; });
    if (it == children.end()) return Ref<Transform>();
    current = *it;
    if (slash == std::u16string_view::npos) break;
    start = slash + 1;
  }
  return Ref<Transform>::FromThis(const_cast<Transform*>(current));
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  localRotation_ = rotation;
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  MarkDirty();
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  UpdateWorld();
  return worldScale_;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 direction = target - Position();
  // Compares the squared length, so targets nearer than about one millionth of a unit are ignored;
  // they give no usable direction.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 euler, Space space) {
  const Quaternion turn = Quaternion::Euler(euler);
  if (space == Space::Self) SetLocalRotation(localRotation_ * turn);
  else SetRotation(turn * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
  // An own axis is first turned into the world's, so both cases can apply the turn on the left of
  // the world rotation.
  const Vector3 worldAxis = space == Space::Self ? TransformDirection(axis) : axis;
  SetRotation(Quaternion::AngleAxis(angle, worldAxis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point: position (3,0,0) about (1,0,0), 180 degrees around y, has
  // offset (2,0,0), which becomes (-2,0,0), and ends at (-1,0,0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::Translate(Vector3 translation, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(Vector3 translation, const Ref<Transform>& relativeTo) {
  SetPosition(Position() + (relativeTo.IsNull() ? translation : relativeTo->TransformDirection(translation)));
}

// A dirty transform has only dirty descendants, so the walk stops at the first one already marked.
void Transform::MarkDirty() noexcept {
  if (dirty_) return;
  // Kept between calls to reuse its memory; an explicit stack also spares deep trees the
  // recursion.
  static thread_local std::vector<Transform*> pending;
  pending.clear();
  pending.push_back(this);
  while (!pending.empty()) {
    Transform* t = pending.back();
    pending.pop_back();
    t->dirty_ = true;
    for (Transform* child : t->children_)
      if (!child->dirty_) pending.push_back(child);
  }
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  // Clean ancestors first, top down, without recursion.
  static thread_local std::vector<const Transform*> chain;
  chain.clear();
  // Stops at the first clean ancestor: everything above it is clean too, because a dirty one would
  // have flagged it.
  for (const Transform* t = this; t && t->dirty_; t = t->parent_) chain.push_back(t);
  // Runs from the topmost dirty ancestor down to this one, so each step reads parent values that
  // are already current.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform& t = **it;
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition_, t.localRotation_, t.localScale_);
    if (t.parent_) {
      t.localToWorld_ = t.parent_->localToWorld_ * local;
      t.worldRotation_ = t.parent_->worldRotation_ * t.localRotation_;
      t.worldScale_ = Vector3::Scale(t.parent_->worldScale_, t.localScale_);
    } else {
      t.localToWorld_ = local;
      t.worldRotation_ = t.localRotation_;
      t.worldScale_ = t.localScale_;
    }
    t.dirty_ = false;
  }
}

// Cuts the links on both sides, so that neither the parent nor the children keep a pointer to this
// transform. The children are left without a parent.
void Transform::Unlink() noexcept {
  ++Epoch();
  if (parent_) parent_->RemoveChild(this);
  parent_ = nullptr;
  for (Transform* child : children_) child->parent_ = nullptr;
  children_.clear();
}

void Transform::InsertChild(std::size_t index, Transform* child) {
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
}

// Erasing shifts the later siblings down and keeps their order; a transform that is not in the
// list is ignored.
void Transform::RemoveChild(Transform* child) noexcept {
  const auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
}

}  // namespace eng
