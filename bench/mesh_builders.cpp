// Every mesh builder at the default size of the shape component (flat shading, as the component's default);
// builders the component does not offer at sizes of the same scale; then the shape component rebuilt every
// frame for each kind, counting the heap allocations of one rebuild.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "bench/support/work_check.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/mesh_holder.hpp"
#include "mesh/msh.hpp"
#include "mesh/primitive_shape.hpp"

namespace {
// Counts every call of the replaced operator new in the whole program, the benchmark library's
// included, so only the difference between two readings means anything.
std::atomic<long long> allocations{0};
}  // namespace

// Out of line, so that the compiler does not pair the malloc inside with the deletes it inlines.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // Relaxed order is enough: the number itself must be exact, but no other data is published
  // through it.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, while operator new must give
  // a non-null pointer even for size zero. Asking for one byte avoids that.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free. The standard array forms forward to these, but the aligned forms do not, so over-aligned
// allocations are not counted.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Velmor::Msh;
using Velmor::UvTp;

// Whether the mesh has vertices and triangles.
bool Built(benchmark::State& state, const eng::Mesh& mesh) {
  return benchwork::Does(state, mesh.VertexCount() > 0 && !mesh.Triangles().empty(), "a mesh with vertices and triangles");
}

// Builds once off the clock to check the result, then times rebuilding into the same mesh. The
// figures are therefore for refilling a mesh that already holds its data, not for the first fill.
void Run(benchmark::State& state, const std::function<void(Msh::MeshRef&)>& build) {
  auto mesh = eng::MakeRef<eng::Mesh>();
  build(mesh);
  if (!Built(state, *mesh)) return;
  for (auto _ : state) {
    build(mesh);
    // Makes the vertex data count as used, so the optimizer cannot drop the build.
    benchmark::DoNotOptimize(mesh->Vertices().data());
  }
  state.counters["vertices"] = mesh->VertexCount();
  // Three indices make one triangle.
  state.counters["triangles"] = static_cast<double>(mesh->Triangles().size() / 3);
}

// Variadic because braces do not shield commas from the preprocessor: {1, 1, 1} arrives as three
// arguments and __VA_ARGS__ joins them again. The lambda captures nothing, so a builder call can
// use only m, constants, and objects of static or namespace scope. The semicolon after each use
// ends the BENCHMARK line.
#define MESH_BUILDER_BENCH(Name, ...)                                                    \
  void BM_##Name(benchmark::State& state) {                                              \
    Run(state, [](Msh::MeshRef& m) { __VA_ARGS__; });                                    \
  }                                                                                      \
  BENCHMARK(BM_##Name)

constexpr UvTp dis = UvTp::Dis;

MESH_BUILDER_BENCH(Plane, Msh::Plane(m, 4, 0, 0.5f, 0.1f, dis, dis, 0));
// Same builder as Plane; only the first number differs, 20 in place of 4.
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
// Calls a shorter overload of Pipe than the row above, so the two rows time different entry
// points.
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
// Being static, the curve is made on the first call only. That call is the untimed one in Run, so
// the curve's construction is not measured.
MESH_BUILDER_BENCH(RotModel, static const auto ac = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
                   Msh::RotModel(m, 30, 30, 1, 2, ac, false, false));

// At namespace scope so that the lambdas of Spring and Spiral, which capture nothing, can both use
// it.
const std::vector<eng::Vector2> roadDatas{{-1, 0}, {-1, 1}, {1, 1}, {1, 0}};
MESH_BUILDER_BENCH(Sphere, Msh::Sphere(m, Velmor::SphereTp::Tetrahedron, 1, 0.5f, false));
MESH_BUILDER_BENCH(Icosphere, Msh::Sphere(m, Velmor::SphereTp::Icosahedron, 4, 0.5f, false));
MESH_BUILDER_BENCH(Sector, Msh::SectorSegment(m, 0.5f, 1, 0, 90, 20, 0, 0, 0.1f, 0.1f, true, false, {}, {}, {}));
// Differs from Sector in a single flag, true there and false here.
MESH_BUILDER_BENCH(Segment, Msh::SectorSegment(m, 0.5f, 1, 0, 90, 20, 0, 0, 0.1f, 0.1f, false, false, {}, {}, {}));
MESH_BUILDER_BENCH(Spring, Msh::Spiral(m, roadDatas, 20, 5, 0.9f, 0.9f, 5, true, false, 1, {}, {}, {}));
MESH_BUILDER_BENCH(SpringRound,
                   Msh::SpiralRound(m, 0, false, 20, 20, 20, 5, 0.9f, 0.9f, 0.1f, 5, true, false, 1, {}, {}, {}));
MESH_BUILDER_BENCH(Spiral, Msh::Spiral(m, roadDatas, 30, 5, 1, 5, 1, true, false, 1, {}, {}, {}));
MESH_BUILDER_BENCH(SpiralRound,
                   Msh::SpiralRound(m, 0, false, 30, 30, 10, 5, 1, 5, 0.25f, 0, true, false, 1, {}, {}, {}));
MESH_BUILDER_BENCH(Star, Msh::Star(m, 5, 0.5f, 0.3f, 0.5f, 0.3f, 1, 0, 0, {}, {}, {}));
MESH_BUILDER_BENCH(Star2, Msh::Star2(m, 5, 0.5f, 0.3f, 0.2f, 0.2f, {}, {}, {}));
MESH_BUILDER_BENCH(Stair, Msh::Stair(m, {2, 5, 5}, 10));
MESH_BUILDER_BENCH(Twist, Msh::Twist(m, 20, 20, 0.5f, 0.5f, 2, 10, false, {}, {}, {}));
MESH_BUILDER_BENCH(Card, Msh::Card(m, 4, 0.05f, {0.6f, 0.9f, 0.01f}, Velmor::CardTp::English, Velmor::CardLetter::SK,
                                   Velmor::CardBackTp::Blue_Pattern));
MESH_BUILDER_BENCH(Domino, Msh::Domino(m, 4, 4, 0.05f, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, {3, 5}, 0, false));
// The builder takes a second mesh. It is static and so reused from call to call like m, but the
// vertex and triangle counters cover m alone.
MESH_BUILDER_BENCH(MatchBox, static auto drawer = eng::MakeRef<eng::Mesh>();
                   Msh::MatchBox(m, drawer, {2, 1, 3, 0.1f}, 0));
MESH_BUILDER_BENCH(MatchStick, Msh::MatchStick(m, 0.5f, 0.3f, {4, 0.2f, 0.4f, 0.3f}, Nzp::Z, 0));
MESH_BUILDER_BENCH(Pencil, Msh::Pencil(m, 6, 10, 1.5f, 0.5f, 0.4f, false, true, 4, 0.1f, 1, 0.05f, 0.6f));
MESH_BUILDER_BENCH(SawBlade, Msh::SawBlade(m, 24, 0.1f, 1, 1.1f, 1.05f, 0.2f, 0.2f, 0.5f, 0.8f));

// The shape component at its defaults, rebuilt every frame; the kind is the argument.
void BM_PrimitiveShapeFrame(benchmark::State& state) {
  eng::Harness harness;
  auto object = eng::SceneObject::Create(u"Shape");
  object->AddComponent<eng::MeshHolder>();
  auto shape = object->AddComponent<PrimitiveShape>();
  shape->type = static_cast<PrimitiveShapeTp>(state.range(0));
  shape->rotModelAc = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
  shape->isExecuteInEditMode = true;
  // The step has to come before the check below, which dereferences the shape's mesh.
  harness.Step();  // the first build
  if (!Built(state, *shape->mesh)) return;
  const long long before = allocations.load();
  // Calls the rebuild directly instead of stepping the harness, so the rest of a frame is neither
  // timed nor counted among the allocations.
  for (auto _ : state) shape->UpdShp();
  // kAvgIterations divides by the number of passes: 1200 allocations over 100 passes show as 12.
  // The count is read before the label below is built, so the label's strings are not in it.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["vertices"] = shape->mesh->VertexCount();
  // The row's name carries only the number of the kind; the label adds its name.
  state.SetLabel(eng::ToUtf8(eng::EnumName(shape->type)));
}
// Both ends are included, so this gives 33 rows, kinds 0 to 32. A kind with a higher number needs
// the range widened to be measured.
BENCHMARK(BM_PrimitiveShapeFrame)->DenseRange(0, 32);

}  // namespace
