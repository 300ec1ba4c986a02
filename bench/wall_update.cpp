// One room wall (the game's 20 x 20 x 1 cells) bulged to a new fill, as on every dog entering or leaving its room.
#include <benchmark/benchmark.h>

#include "bench/support/work_check.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "game/level_builder.hpp"
#include "game/toolkit_host.hpp"
#include "mesh/wall.hpp"

namespace {

void BM_WallUpd(benchmark::State& state) {
  eng::Harness harness;
  InstallToolkitHost();  // the wall takes the level builder's tuning through the game's host, as the content installs it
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
  if (!benchwork::Counts(state, "wall vertices", wall->mesh->VertexCount(), 1050) ||
      !benchwork::Counts(state, "wall triangles", static_cast<double>(wall->mesh->Triangles().size() / 3), 1760)) {
    return;
  }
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
