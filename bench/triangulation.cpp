// Outline triangulation: the outline fixtures (the triangulator alone, the plain reference clipper
// and the whole Shp2D pipeline), random star-shaped outlines, and a square with many square holes.
// Run from the project root or with DOGFLOW_SOURCE_DIR set, so that the fixtures are found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bench/support/work_check.hpp"
#include "mesh/outline/polygon.hpp"
#include "mesh/outline/shp2d.hpp"
#include "mesh/outline/shp_data.hpp"
#include "mesh/outline/triangulator.hpp"
#include "tests/mesh_check/fill_checks.hpp"
#include "tests/mesh_check/outline_fixtures.hpp"
#include "tests/mesh_check/reference_ear_clipping.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Shp2D;
using Velmor::Geometry::Triangulator;

// Microseconds per run of f, the best of a few rounds.
template <class F>
double MicrosecondsPerRun(F&& f) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    int runs = 0;
    const auto start = std::chrono::steady_clock::now();
    double elapsed = 0.0;
    do {
      f();
      ++runs;
      elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    } while (elapsed < 20000.0);
    best = std::min(best, elapsed / runs);
  }
  return best;
}

struct Outlines {
  outlinefixtures::Fixture fixture;
  std::vector<std::span<const Vector2>> holes;
  std::vector<std::vector<Vector3>> outlines;  // for Shp2D, in the XZ plane
};

void BM_FixtureTriangulator(benchmark::State& state, const Outlines* o) {
  const Polygon polygon(o->fixture.rings[0], o->holes);
  const auto tris = Triangulator(polygon).Triangulate();
  const double deviation = tris ? fill_checks::Deviation(o->fixture.rings, polygon.points(), *tris) : -1.0;
  // A fixture with triangles is filled as closely as its figures say; a degenerate one is timed as it is.
  if (o->fixture.triangles > 0 &&
      !benchwork::Does(state, tris && deviation <= std::max(o->fixture.deviation, 1e-6), "the fixture filled")) {
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Triangulator(polygon).Triangulate());
  state.counters["tris"] = tris ? static_cast<double>(tris->size() / 3) : 0.0;
  state.counters["expected_tris"] = o->fixture.triangles;
  state.counters["dev"] = deviation;
  state.counters["expected_dev"] = o->fixture.deviation;
  // How much longer the plain clipper takes, where it fills the fixture at all.
  if (const auto plain = reference::EarClipping(polygon)) {
    const double ours = MicrosecondsPerRun([&] { benchmark::DoNotOptimize(Triangulator(polygon).Triangulate()); });
    const double theirs = MicrosecondsPerRun([&] { benchmark::DoNotOptimize(reference::EarClipping(polygon)); });
    state.counters["plain_us"] = theirs;
    state.counters["plain_x"] = theirs / ours;
  }
}

void BM_FixtureShp2D(benchmark::State& state, const Outlines* o) {
  const std::size_t triangles = Shp2D::Crt(o->outlines).ts.size() / 3;
  if (o->fixture.triangles > 0 && !benchwork::Does(state, triangles > 0, "the fixture filled")) return;
  for (auto _ : state) {
    const Shp2D shape = Shp2D::Crt(o->outlines);
    benchmark::DoNotOptimize(shape.ts.data());
  }
  state.counters["tris"] = static_cast<double>(triangles);
}

// Registers the fixture benchmarks before main runs.
const bool fixturesRegistered = [] {
  static std::vector<Outlines> all;
  try {
    for (outlinefixtures::Fixture& f : outlinefixtures::All()) {
      Outlines o{std::move(f), {}, {}};
      all.push_back(std::move(o));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "outline fixtures not found (%s): run from the project root\n", e.what());
    return false;
  }
  // Shp2D fills the rings that have an ear: one without empties the whole fill, which would time no work.
  for (Outlines& o : all) {
    o.holes.assign(o.fixture.rings.begin() + 1, o.fixture.rings.end());
    for (const auto& ring : o.fixture.rings) {
      std::vector<Vector3> outline;
      for (const Vector2 p : ring) outline.emplace_back(p.x, 0.0f, p.y);
      if (!Velmor::Geometry::ShpData(outline).HasNoEar()) o.outlines.push_back(std::move(outline));
    }
  }
  for (const Outlines& o : all) {
    benchmark::RegisterBenchmark(("BM_FixtureTriangulator/" + o.fixture.name).c_str(), BM_FixtureTriangulator, &o)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const Outlines& o : all) {
    benchmark::RegisterBenchmark(("BM_FixtureShp2D/" + o.fixture.name).c_str(), BM_FixtureShp2D, &o)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

std::vector<Vector3> RandomStar(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> radius(0.3f, 1.0f);
  std::vector<Vector3> outline;
  outline.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    const float r = 10.0f * radius(rng);
    outline.emplace_back(std::cos(a) * r, 0.0f, std::sin(a) * r);
  }
  return outline;
}

void BM_StarOutline(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  const std::vector<Vector3> outline = RandomStar(n, 42u + static_cast<unsigned>(n));
  if (!benchwork::Counts(state, "triangles", static_cast<double>(Shp2D::Crt(outline).ts.size() / 3), n - 2)) return;
  for (auto _ : state) {
    const Shp2D shape = Shp2D::Crt(outline);
    benchmark::DoNotOptimize(shape.ts.data());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_StarOutline)->RangeMultiplier(4)->Range(1024, 65536)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond);

void BM_StarTriangulator(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<Vector2> outline;
  for (const Vector3& p : RandomStar(n, 42u + static_cast<unsigned>(n))) outline.emplace_back(p.x, p.z);
  const Polygon polygon(outline);
  const auto tris = Triangulator(polygon).Triangulate();
  if (!benchwork::Counts(state, "triangles", tris ? static_cast<double>(tris->size() / 3) : 0.0, n - 2)) return;
  for (auto _ : state) benchmark::DoNotOptimize(Triangulator(polygon).Triangulate());
  if (n <= 4096) {
    const double ours = MicrosecondsPerRun([&] { benchmark::DoNotOptimize(Triangulator(polygon).Triangulate()); });
    const double theirs = MicrosecondsPerRun([&] { benchmark::DoNotOptimize(reference::EarClipping(polygon)); });
    state.counters["plain_us"] = theirs;
    state.counters["plain_x"] = theirs / ours;
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_StarTriangulator)->RangeMultiplier(4)->Range(1024, 65536)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond);

// A unit square with square holes on a grid of cells; each hole a little off its cell's centre
// when offset, so that no two share an x or a z, else exactly aligned.
std::vector<std::vector<Vector3>> SquareWithHoles(int holes, bool offset) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(holes))));
  std::vector<std::vector<Vector3>> outlines{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
  const float cell = 1.0f / static_cast<float>(side);
  std::mt19937 rng(7u);
  std::uniform_real_distribution<float> jitter(0.15f, 0.35f);
  for (int h = 0; h < holes; ++h) {
    const float x0 = static_cast<float>(h % side) * cell + cell * (offset ? jitter(rng) : 0.25f);
    const float z0 = static_cast<float>(h / side) * cell + cell * (offset ? jitter(rng) : 0.25f);
    const float x1 = x0 + cell * 0.5f, z1 = z0 + cell * 0.5f;
    outlines.push_back({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
  }
  return outlines;
}

void RunSquareWithHoles(benchmark::State& state, bool offset) {
  const auto holes = static_cast<int>(state.range(0));
  const std::vector<std::vector<Vector3>> outlines = SquareWithHoles(holes, offset);
  // Every hole cut out: each adds its four points and two triangles.
  if (!benchwork::Counts(state, "triangles", static_cast<double>(Shp2D::Crt(outlines).ts.size() / 3),
                         4 + 4 * holes + 2 * holes - 2)) {
    return;
  }
  for (auto _ : state) {
    const Shp2D shape = Shp2D::Crt(outlines);
    benchmark::DoNotOptimize(shape.ts.data());
  }
  state.SetComplexityN(holes);
}

void BM_SquareWithHoles(benchmark::State& state) { RunSquareWithHoles(state, true); }
BENCHMARK(BM_SquareWithHoles)->RangeMultiplier(2)->Range(1, 256)->Complexity();

void BM_SquareWithAlignedHoles(benchmark::State& state) { RunSquareWithHoles(state, false); }
BENCHMARK(BM_SquareWithAlignedHoles)->RangeMultiplier(2)->Range(1, 256)->Complexity();

}  // namespace
