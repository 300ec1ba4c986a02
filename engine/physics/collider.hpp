#pragma once
// Base of the 3D colliders. A collider on an object with a rigid body (its own or the nearest ancestor's) is
// part of that body's compound shape; without one it is static. A trigger reports overlaps instead of blocking.
// Changes of the values, of the transform's pose and scale and of the object's layer reach the simulation at
// the next step or query.
#include <cstdint>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider_shape.hpp"
#include "engine/physics/local_pose_chain.hpp"
#include "engine/physics/physic_material.hpp"

class btCollisionObject;

namespace eng {

class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool Enabled() const noexcept { return enabled_; }
  // A disabled collider leaves the simulation; its trigger and contact pairs exit at once.
  void SetEnabled(bool enabled);
  bool IsTrigger() const noexcept { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // Null: the default values of PhysicMaterial. As set, shared with whatever else holds it (a copy of a collider
  // shares its original's).
  const Ref<PhysicMaterial>& Material() const noexcept { return material_; }
  void SetMaterial(Ref<PhysicMaterial> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
  }
  // This collider's own material: on first access a copy takes the shared one's place, so changes to it touch
  // no other collider. Null without a material.
  Ref<PhysicMaterial> OwnMaterial();

  // The rigid body this collider belongs to while it takes part in the simulation, or null.
  Ref<RigidBody> AttachedRigidBody() const;

 protected:
  Collider();
  Collider(const Collider& other);

  void OnAttached() override { UpdateRegistration(); }
  void OnHierarchyActiveChanged() override { UpdateRegistration(); }
  void OnDestroying() override;

  // Marks the shape for a rebuild at the next step or query.
  void ShapeChanged() noexcept { ++shapeVersion_; }
  // The shape at this world scale, in the collider's own axes, centred on ShapeCentre(); an empty shape for
  // kinds that take no part in the simulation.
  virtual ColliderShape BuildShape(Vector3 scale) const = 0;
  // Centre of the shape in the transform's local space: Centre() unless a kind places its shape itself.
  virtual Vector3 ShapeCentre() const { return centre_; }

  // The centre in the transform's local space, for the kinds that publish it (box, sphere, capsule).
  Vector3 Centre() const noexcept { return centre_; }
  void SetCentre(Vector3 centre) { centre_ = centre; ShapeChanged(); }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  void UpdateRegistration();

  bool enabled_ = true;
  bool isTrigger_ = false;
  Ref<PhysicMaterial> material_;
  bool ownsMaterial_ = false;
  Vector3 centre_;
  std::uint64_t shapeVersion_ = 0;

  // Simulation state, kept by PhysicsWorld.
  struct Sim {
    bool inWorld = false;
    bool trigger = false;  // the flag the simulation was built with
    RigidBody* body = nullptr;  // owner body: joined to its compound, or followed by a trigger
    ColliderShape shape;
    std::unique_ptr<btCollisionObject> object;  // own object of a static collider or a trigger
    int compoundIndex = -1;
    std::uint64_t version = 0;
    Vector3 scale;
    LocalPoseChain chain;  // up to the owner body, as its compound was built
    Vector3 position;      // world pose of its own object
    Quaternion rotation;
    int layer = 0;
    std::size_t slot = 0;
    std::uint64_t listenStamp = 0;  // Behaviour::ListenEpoch() when listening was worked out; 0 when it is due
    std::uint8_t listening = 0;     // ContactCallback bits some behaviour of its objects handles
  };
  Sim sim_;
};

}  // namespace eng
