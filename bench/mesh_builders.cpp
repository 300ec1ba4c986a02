// Every mesh builder at the default size of the shape component (flat shading, as the component's default);
// builders the component does not offer at sizes of the same scale.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/render/animation_curve.hpp"
#include "mesh/msh.hpp"

namespace {

using Velmor::Msh;
using Velmor::UvTp;

void Run(benchmark::State& state, const std::function<void(Msh::MeshRef&)>& build) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  for (auto _ : state) {
    build(mesh);
    benchmark::DoNotOptimize(mesh->Vertices().data());
  }
  state.counters["vertices"] = mesh->VertexCount();
  state.counters["triangles"] = static_cast<double>(mesh->Triangles().size() / 3);
}

#define MESH_BUILDER_BENCH(Name, ...)                                                    \
  void BM_##Name(benchmark::State& state) {                                              \
    Run(state, [](Msh::MeshRef& m) { __VA_ARGS__; });                                    \
  }                                                                                      \
  BENCHMARK(BM_##Name)

constexpr UvTp dis = UvTp::Dis;

MESH_BUILDER_BENCH(Plane, Msh::Plane(m, 4, 0, 0.5f, 0.1f, dis, dis, 0));
MESH_BUILDER_BENCH(Circle, Msh::Plane(m, 20, 0, 0.5f, 0.1f, dis, dis, 0));
MESH_BUILDER_BENCH(Box, Msh::Box(m, {1, 1, 1}, {}, {}, {}));
MESH_BUILDER_BENCH(BoxIn, Msh::BoxIn(m, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0, 0}));
MESH_BUILDER_BENCH(BoxHole, Msh::BoxHole(m, {1, 1, 1}, {0.5f, 0.5f}, {0, 0}));
MESH_BUILDER_BENCH(BoxHoles, Msh::BoxHoles(m, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}));
MESH_BUILDER_BENCH(BoxRound, Msh::BoxRound(m, 10, 10, 0.1f, {1, 1, 1}, false, {}, {}, {}));
MESH_BUILDER_BENCH(BoxHoleRound, Msh::BoxHoleRound(m, 10, 10, 0.1f, 0.1f, {1, 1, 1}, false, {}, {}, {}));
MESH_BUILDER_BENCH(BoxCupRound,
                   Msh::BoxCupRound(m, 10, 10, 10, 10, 0.1f, 0.1f, 0.1f, 0.1f, 0.5f, {1, 1, 1}, false, {}, {}, {}));
MESH_BUILDER_BENCH(Cone, Msh::Cylinder(m, 30, 0.5f, 0.25f, 1, false, false));
MESH_BUILDER_BENCH(Cylinder, Msh::Cylinder(m, 20, 0, 0, 0.5f, 0.5f, 0.1f, 1, dis, dis, false, false, 0));
MESH_BUILDER_BENCH(CylinderRound, Msh::CylinderRound(m, 30, 10, 0.5f, 0.1f, 2, false, false));
MESH_BUILDER_BENCH(Capsule, Msh::Capsule(m, 30, 20, 0.5f, 2, false, false));
MESH_BUILDER_BENCH(Pipe, Msh::Pipe(m, 20, 0, 0, 1, 0.7f, 0.1f, 1, dis, dis, false, false, 0));
MESH_BUILDER_BENCH(PipePlain, Msh::Pipe(m, 20, 1, 0.7f, 1, false, false));
MESH_BUILDER_BENCH(PipeRound, Msh::PipeRound(m, 30, 10, 0.5f, 0.25f, 0.1f, 1, false, false));
MESH_BUILDER_BENCH(PipeRound2, Msh::PipeRound2(m, 30, 20, 0.5f, 0.1f, 1, false, false));
MESH_BUILDER_BENCH(Torus, Msh::Torus(m, 30, 20, 0.4f, 0.1f, false, false));
MESH_BUILDER_BENCH(UvSphere, Msh::UvSphere(m, 30, 20, 0.5f, false, false));
MESH_BUILDER_BENCH(HemiSphere, Msh::HemiSphere(m, 30, 20, 0.5f, false, false));
MESH_BUILDER_BENCH(Pyramid, Msh::Pyramid(m, 30, 0.5f, 1, false, false));
MESH_BUILDER_BENCH(DiPyramid, Msh::DiPyramid(m, 30, 0.5f, 1, false, false));
MESH_BUILDER_BENCH(ChessPawn, Msh::ChessPawn(m, 30, 0.3f, 1, false, false));
MESH_BUILDER_BENCH(Cup, Msh::Cup(m, 4, 0, 0, 0, 0, 1, 0.7f, 0.1f, 0.1f, 0.1f, 2, 1.7f, dis, dis, false, false, 0));
MESH_BUILDER_BENCH(CupPlain, Msh::Cup(m, 20, 1, 0.7f, 2, 1.7f, false, false));
MESH_BUILDER_BENCH(CupRound, Msh::CupRound(m, 30, 10, 10, 10, 0.1f, 0.5f, 0.05f, 0.1f, 0.1f, 1, false, false));
MESH_BUILDER_BENCH(Balloon, Msh::Balloon(m, 30, 20, 0.5f, 0.1f, 0.05f, 0.2f, 0.5f, 0.5f, false, false));
MESH_BUILDER_BENCH(RotModel, static const auto ac = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
                   Msh::RotModel(m, 30, 30, 1, 2, ac, false, false));

}  // namespace
