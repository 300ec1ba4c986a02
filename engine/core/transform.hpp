#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
// World values are cached and recomputed lazily after a change above them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

// Axes of a rotation or translation: the transform's own or the world's.
enum class Space { Self, World };

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  // Hierarchy. Children keep their order; inactive children count.
  // Changes with every change of any transform's parent, so that a cache of an ancestor chain can tell it is current.
  static std::uint64_t HierarchyEpoch() noexcept;
  Ref<Transform> Parent() const;
  Transform* ParentRaw() const noexcept { return parent_; }
  // Null moves to the scene root. worldPositionStays keeps the world position, rotation and scale, otherwise
  // the local values are kept. A parent inside this transform's own subtree raises InvalidOperation.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  int ChildCount() const noexcept { return static_cast<int>(children_.size()); }
  // ArgumentOutOfRange outside 0..ChildCount()-1.
  Ref<Transform> GetChild(int index) const;
  const std::vector<Transform*>& ChildrenRaw() const noexcept { return children_; }
  int SiblingIndex() const;
  // Clamped into the sibling range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Ref<Transform> Root() const;
  bool IsChildOf(const Transform& ancestor) const noexcept;
  // A direct child of that name, or a path of names separated by '/', one level per name; inactive objects
  // included; null when missing.
  Ref<Transform> Find(std::u16string_view path) const;

  // Local values.
  Vector3 LocalPosition() const noexcept { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const noexcept { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  // Degrees, each in [0, 360) when read.
  Vector3 LocalEulerAngles() const noexcept { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
  Vector3 LocalScale() const noexcept { return localScale_; }
  void SetLocalScale(Vector3 scale);

  // World values.
  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
  // Local scale multiplied per axis by every ancestor's (skew ignored).
  Vector3 LossyScale() const;
  Vector3 Right() const { return Rotation() * Vector3::right; }
  Vector3 Up() const { return Rotation() * Vector3::up; }
  Vector3 Forward() const { return Rotation() * Vector3::forward; }
  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().inverse(); }

  // Maps between local space and the world: directions by rotation only, points by the full placement,
  // vectors by scale and rotation.
  Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }
  Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
  Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
  Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
  Vector3 InverseTransformVector(Vector3 vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }

  // Turns the forward axis toward a world point (nothing when it is the own position).
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up);
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.Position(), worldUp); }
  // By Euler angles: about the own axes the local rotation becomes local * E, about the world axes the world
  // rotation becomes E * world.
  void Rotate(Vector3 euler, Space space = Space::Self);
  void Rotate(float x, float y, float z, Space space = Space::Self) { Rotate(Vector3(x, y, z), space); }
  // By angle degrees about axis, given in the chosen axes.
  void Rotate(Vector3 axis, float angle, Space space = Space::Self);
  // Turns position and rotation about a world point and world axis.
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  // Along the own axes (rotation only, no scale) or the world axes; relative to another transform's axes
  // (world axes when it is null).
  void Translate(Vector3 translation, Space space = Space::Self);
  void Translate(Vector3 translation, const Ref<Transform>& relativeTo);

  std::unique_ptr<Component> Clone() const override;

 private:
  friend class SceneObject;

  void MarkDirty() noexcept;
  void UpdateWorld() const;
  void Unlink() noexcept;
  void InsertChild(std::size_t index, Transform* child);
  void RemoveChild(Transform* child) noexcept;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_ = Vector3::one;
  mutable bool dirty_ = true;
};

}  // namespace eng
