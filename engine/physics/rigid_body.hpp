#pragma once
// A simulated body. It takes the colliders on its object and on descendants without a body of their own as
// one compound shape. Setting its object's world pose through the transform teleports it at the next step.
// Interpolation and collision-detection codes are stored as given (the values of RigidBodyInterpolation and
// CollisionDetection, or any other number).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

class btRigidBody;
class btCompoundShape;

namespace eng {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidBodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetection { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// Constraint bits.
struct RigidBodyConstraints {
  static constexpr int kNone = 0;
  static constexpr int kFreezePositionX = 2;
  static constexpr int kFreezePositionY = 4;
  static constexpr int kFreezePositionZ = 8;
  static constexpr int kFreezeRotationX = 16;
  static constexpr int kFreezeRotationY = 32;
  static constexpr int kFreezeRotationZ = 64;
  static constexpr int kFreezePosition = 14;
  static constexpr int kFreezeRotation = 112;
  static constexpr int kFreezeAll = 126;
};

class RigidBody : public Component {
 public:
  // Interpolation codes: 0 none, 1 interpolate, 2 extrapolate. Collision detection: 0 discrete, 1 continuous,
  // 2 continuous dynamic, 3 continuous speculative.
  RigidBody();
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  float Mass() const noexcept { return mass_; }
  void SetMass(float mass);
  float Drag() const noexcept { return drag_; }
  // Linear drag per second; negative values are stored but act as 0.
  void SetDrag(float drag);
  bool UseGravity() const noexcept { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const noexcept { return isKinematic_; }
  void SetIsKinematic(bool isKinematic);
  int Interpolation() const noexcept { return interpolation_; }
  void SetInterpolation(int code) noexcept { interpolation_ = code; }
  int CollisionDetectionMode() const noexcept { return collisionDetection_; }
  void SetCollisionDetectionMode(int code) noexcept { collisionDetection_ = code; }
  // Bits of RigidBodyConstraints; other bits are stored and ignored.
  int Constraints() const noexcept { return constraints_; }
  void SetConstraints(int bits);

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  // World position of the centre of mass.
  Vector3 WorldCenterOfMass() const;

  // For a kinematic body: moves it there during the next step, pushing what lies in the way. For another body
  // it places it there at the next step.
  void MovePosition(Vector3 position);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // Pushes away from centre with force scaled by 1 - distance / radius (nothing beyond radius; radius 0 has no
  // limit and no fall-off). The direction is taken from centre lowered by upwardsModifier.
  void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnAttached() override { UpdateRegistration(); }
  void OnHierarchyActiveChanged() override { UpdateRegistration(); }
  void OnDestroying() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  void UpdateRegistration();
  void ApplyMassProps();
  void ApplyFactors();
  void ApplyGravity();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int interpolation_ = 0;
  int collisionDetection_ = 0;
  int constraints_ = 0;

  // Simulation state, kept by PhysicsWorld.
  struct Sim {
    bool inWorld = false;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders;  // joined to the shape, in joining order
    std::vector<Collider*> triggers;   // following the body
    std::vector<Collider*> byChild;    // collider of each child shape
    Vector3 centreOfMass;              // in the object's axes, unscaled, relative to its position
    Vector3 localInertia;
    bool shapeDirty = true;
    Vector3 position;
    Quaternion rotation;
    int layer = 0;
    std::optional<Vector3> move;
    Vector3 stepVelocity;  // linear velocity at the start of the last step
    std::size_t slot = 0;
  };
  std::unique_ptr<btRigidBody> body_;
  Sim sim_;
};

}  // namespace eng
