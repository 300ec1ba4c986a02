// 500 capsules (radius 0.35) dropped into a 3 x 3 grid of walled 4 x 4 rooms with one floor-level trigger
// each, stepping at 1/60 s: per step while they settle, and once they have settled.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace {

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

void BuildRooms() {
  eng::Engine::Reset();
  eng::Time::SetFixedDelta(kStep);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const eng::Vector3 c(4.0f * static_cast<float>(col), 0.0f, 4.0f * static_cast<float>(row));
      Box(c + eng::Vector3(0, -0.1f, 0), {4, 0.2f, 4});
      Box(c + eng::Vector3(0, 0.01f, 0), {4, 0.02f, 4}, true);
      Box(c + eng::Vector3(0, 2, 2), {4.5f, 4, 0.5f});
      Box(c + eng::Vector3(0, 2, -2), {4.5f, 4, 0.5f});
      Box(c + eng::Vector3(2, 2, 0), {0.5f, 4, 4.5f});
      Box(c + eng::Vector3(-2, 2, 0), {0.5f, 4, 4.5f});
    }
  // Five layers of 4 x 4 capsules per room, plus the rest above the first rooms.
  for (int i = 0; i < kCapsules; ++i) {
    const int room = i % 9;
    const int slot = (i / 9) % 16;
    const int level = i / (9 * 16);
    auto object = eng::SceneObject::Create();
    object->GetTransform()->SetPosition({4.0f * static_cast<float>(room % 3) - 1.35f + 0.9f * static_cast<float>(slot % 4),
                                         1.0f + 1.2f * static_cast<float>(level),
                                         4.0f * static_cast<float>(room / 3) - 1.35f + 0.9f * static_cast<float>(slot / 4)});
    auto capsule = object->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.0f);
    object->AddComponent<eng::RigidBody>();
  }
}

void BM_RoomsSettling(benchmark::State& state) {
  BuildRooms();
  int steps = 0;
  for (auto _ : state) {
    if (steps == kSettleSteps) {
      state.PauseTiming();
      BuildRooms();
      steps = 0;
      state.ResumeTiming();
    }
    eng::Engine::Step(kStep);
    ++steps;
  }
  eng::Engine::Reset();
}
BENCHMARK(BM_RoomsSettling)->Unit(benchmark::kMillisecond);

void BM_RoomsSettled(benchmark::State& state) {
  BuildRooms();
  for (int i = 0; i < kSettleSteps; ++i) eng::Engine::Step(kStep);
  for (auto _ : state) eng::Engine::Step(kStep);
  eng::Engine::Reset();
}
BENCHMARK(BM_RoomsSettled)->Unit(benchmark::kMillisecond);

}  // namespace
