/*
 * Gives the physics tests their common ground: global engine state is reset around each test,
 * static builders place objects in the scene, and Frames drives the simulation in steps of equal
 * length. A Counter added to an object records what that object is told, so a test can step some
 * frames and then compare counts or look at which colliders are inside.
 */
#pragma once
// A fresh engine per test, scene builders and a behaviour counting the
// physics callbacks it receives.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace physicstest {

// The length handed to Engine::Step, not the fixed physics step. Tests that need one physics step
// per frame also pass it to Time::SetFixedDelta.
inline constexpr float kFrame = 1.0f / 60.0f;

class Counter : public eng::Behaviour {
 public:
  void OnTriggerEnter(const eng::Ref<eng::Collider>& other) override {
    ++triggerEnters;
    inside.push_back(other);
  }
  void OnTriggerExit(const eng::Ref<eng::Collider>& other) override {
    ++triggerExits;
    // Removes every entry equal to the collider, so inside holds those that have entered and not
    // yet left.
    std::erase(inside, other);
  }
  void OnCollisionEnter(const eng::Collision& collision) override {
    ++collisionEnters;
    entered.push_back(collision);
  }
  void OnCollisionStay(const eng::Collision&) override { ++collisionStays; }
  void OnCollisionExit(const eng::Collision&) override { ++collisionExits; }

  int triggerEnters = 0;
  int triggerExits = 0;
  int collisionEnters = 0;
  int collisionStays = 0;
  int collisionExits = 0;
  std::vector<eng::Ref<eng::Collider>> inside;
  std::vector<eng::Collision> entered;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // The engine is global, so it is reset here as well as in TearDown: a test starts clean even
  // after one from another fixture.
  void SetUp() override {
    eng::Engine::Reset();
    eng::Log::SetEcho(false);
  }
  void TearDown() override { eng::Engine::Reset(); }

 public:
  // Scene builders, public so that case tables can use them.
  static void Frames(int n) {
    // Frames(60) is one second of engine time at a time scale of 1.
    for (int i = 0; i < n; ++i) eng::Engine::Step(kFrame);
  }

  static eng::Ref<eng::SceneObject> Object(eng::Vector3 position, int layer = 0) {
    auto object = eng::SceneObject::Create();
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    return object;
  }
  // Adds no RigidBody, so the box acts as fixed scenery unless it is put under a body. It returns
  // the collider, ready for SetIsTrigger and the like.
  static eng::Ref<eng::BoxCollider> Box(eng::Vector3 position, eng::Vector3 size, int layer = 0) {
    auto box = Object(position, layer)->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // Returns the body rather than the collider. The sphere is reached through GetComponent on the
  // same object.
  static eng::Ref<eng::RigidBody> Ball(eng::Vector3 position, float radius = 0.5f, int layer = 0) {
    auto object = Object(position, layer);
    object->AddComponent<eng::SphereCollider>()->SetRadius(radius);
    return object->AddComponent<eng::RigidBody>();
  }
  static eng::Ref<eng::RigidBody> Capsule(eng::Vector3 position) {
    auto object = Object(position);
    auto capsule = object->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.0f);
    return object->AddComponent<eng::RigidBody>();
  }
  static eng::Vector3 PositionOf(const eng::Ref<eng::RigidBody>& body) { return body->GetTransform()->Position(); }
};

}  // namespace physicstest
