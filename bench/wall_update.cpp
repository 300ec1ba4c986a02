// One room wall (20 x 20 x 1 cells) bulged to a new fill, as on every dog entering or leaving its room.
#include <benchmark/benchmark.h>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "game/level_builder.hpp"
#include "mesh/wall.hpp"

namespace {

void BM_WallUpd(benchmark::State& state) {
  eng::Harness harness;
  auto ls = eng::SceneObject::Create(u"Ls")->AddComponent<Ls>();
  const eng::AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  ls->wallHorAc = bump;
  ls->wallVerAc = bump;
  auto object = eng::SceneObject::Create(u"Wall");
  object->GetTransform()->SetLocalScale({4.5f, 4, 0.5f});
  auto body = eng::SceneObject::Create(u"Body");
  body->GetTransform()->SetParent(object->GetTransform(), false);
  body->AddComponent<eng::MeshHolder>();
  body->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(eng::Primitives::DefaultMaterial());
  auto wall = object->AddComponent<Wall>();
  wall->Upd(0, eng::Color(1, 1, 1, 1));
  int dogs = 0;
  for (auto _ : state) {
    dogs = dogs % 12 + 1;
    wall->Upd(static_cast<float>(dogs) / 10.0f, eng::Color(1, 0, 0, 1));
    benchmark::DoNotOptimize(wall->mesh->Vertices().data());
  }
}
BENCHMARK(BM_WallUpd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
