// 500 capsules (radius 0.35) dropped into a 3 x 3 grid of walled 4 x 4 rooms with one floor-level trigger
// each, stepping at 1/60 s: per step while they settle, and once they have settled. The game-like case drops
// 500 dogs as the game has them into a 5 x 4 grid of rooms, 25 per room (about the most a room holds before it
// breaks): rotation x and z frozen, frictionless, and kept on the floor plane once inside their room's trigger.
// The awake counter is the number of bodies not sleeping at the end.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physic_material.hpp"
#include "engine/physics/rigid_body.hpp"

namespace {

using Bodies = std::vector<eng::Ref<eng::RigidBody>>;
using C = eng::RigidBodyConstraints;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kCapsules = 500;
constexpr int kSettleSteps = 600;

void Box(eng::Vector3 position, eng::Vector3 size, bool trigger = false) {
  auto object = eng::SceneObject::Create();
  object->GetTransform()->SetPosition(position);
  auto box = object->AddComponent<eng::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
}

void Rooms(int rows, int cols) {
  eng::Engine::Reset();
  eng::Time::SetFixedDelta(kStep);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const eng::Vector3 c(4.0f * static_cast<float>(col), 0.0f, 4.0f * static_cast<float>(row));
      Box(c + eng::Vector3(0, -0.1f, 0), {4, 0.2f, 4});
      Box(c + eng::Vector3(0, 0.01f, 0), {4, 0.02f, 4}, true);
      Box(c + eng::Vector3(0, 2, 2), {4.5f, 4, 0.5f});
      Box(c + eng::Vector3(0, 2, -2), {4.5f, 4, 0.5f});
      Box(c + eng::Vector3(2, 2, 0), {0.5f, 4, 4.5f});
      Box(c + eng::Vector3(-2, 2, 0), {0.5f, 4, 4.5f});
    }
}

eng::Ref<eng::CapsuleCollider> Capsule(const eng::Ref<eng::SceneObject>& object) {
  auto capsule = object->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(0.35f);
  capsule->SetHeight(1.0f);
  return capsule;
}

Bodies BuildRooms() {
  Rooms(3, 3);
  // Five layers of 4 x 4 capsules per room, plus the rest above the first rooms.
  Bodies bodies;
  for (int i = 0; i < kCapsules; ++i) {
    const int room = i % 9;
    const int slot = (i / 9) % 16;
    const int level = i / (9 * 16);
    auto object = eng::SceneObject::Create();
    object->GetTransform()->SetPosition({4.0f * static_cast<float>(room % 3) - 1.35f + 0.9f * static_cast<float>(slot % 4),
                                         1.0f + 1.2f * static_cast<float>(level),
                                         4.0f * static_cast<float>(room / 3) - 1.35f + 0.9f * static_cast<float>(slot / 4)});
    Capsule(object);
    bodies.push_back(object->AddComponent<eng::RigidBody>());
  }
  return bodies;
}

// What the game's dog does on entering its room: it stays on the floor plane from then on.
class Dog : public eng::Behaviour {
 public:
  void OnTriggerEnter(const eng::Ref<eng::Collider>&) override {
    const int frozen = C::kFreezePositionY | C::kFreezeRotationX | C::kFreezeRotationZ;
    GetComponent<eng::RigidBody>()->SetConstraints(frozen);
    const eng::Vector3 p = GetTransform()->Position();
    GetTransform()->SetPosition({p.x, 0.0f, p.z});
  }
};

// 25 dogs per room: a 4 x 4 layer and a 3 x 3 layer over its gaps.
Bodies BuildGameRooms() {
  constexpr int kRows = 4;
  constexpr int kCols = 5;
  constexpr int kPerRoom = kCapsules / (kRows * kCols);
  Rooms(kRows, kCols);
  auto slippery = eng::MakeRef<eng::PhysicMaterial>();
  slippery->friction = 0.0f;
  Bodies bodies;
  for (int i = 0; i < kCapsules; ++i) {
    const int room = i / kPerRoom;
    const int slot = i % kPerRoom;
    const bool low = slot < 16;
    const int x = low ? slot % 4 : (slot - 16) % 3;
    const int z = low ? slot / 4 : (slot - 16) / 3;
    const float start = low ? -1.35f : -0.9f;
    auto object = eng::SceneObject::Create();
    const float roomX = 4.0f * static_cast<float>(room % kCols);
    const float roomZ = 4.0f * static_cast<float>(room / kCols);
    object->GetTransform()->SetPosition({roomX + start + 0.9f * static_cast<float>(x), low ? 0.5f : 1.7f,
                                         roomZ + start + 0.9f * static_cast<float>(z)});
    auto capsule = Capsule(object);
    capsule->SetCentre({0, 0.5f, 0});
    capsule->SetMaterial(slippery);
    auto body = object->AddComponent<eng::RigidBody>();
    body->SetConstraints(C::kFreezeRotationX | C::kFreezeRotationZ);
    object->AddComponent<Dog>();
    bodies.push_back(body);
  }
  return bodies;
}

double Awake(const Bodies& bodies) {
  double awake = 0;
  for (const auto& body : bodies) awake += body->IsSleeping() ? 0 : 1;
  return awake;
}

template <Bodies (*Build)()>
void BM_Settling(benchmark::State& state) {
  auto bodies = Build();
  int steps = 0;
  for (auto _ : state) {
    if (steps == kSettleSteps) {
      state.PauseTiming();
      bodies = Build();
      steps = 0;
      state.ResumeTiming();
    }
    eng::Engine::Step(kStep);
    ++steps;
  }
  state.counters["awake"] = Awake(bodies);
  eng::Engine::Reset();
}

template <Bodies (*Build)()>
void BM_Settled(benchmark::State& state) {
  const auto bodies = Build();
  for (int i = 0; i < kSettleSteps; ++i) eng::Engine::Step(kStep);
  for (auto _ : state) eng::Engine::Step(kStep);
  state.counters["awake"] = Awake(bodies);
  eng::Engine::Reset();
}

BENCHMARK(BM_Settling<BuildRooms>)->Name("BM_RoomsSettling")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settled<BuildRooms>)->Name("BM_RoomsSettled")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settling<BuildGameRooms>)->Name("BM_GameRoomsSettling")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settled<BuildGameRooms>)->Name("BM_GameRoomsSettled")->Unit(benchmark::kMillisecond);

}  // namespace
