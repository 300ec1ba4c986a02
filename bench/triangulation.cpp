// Outline triangulation: random star-shaped outlines, and a square with many square holes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "mesh/shp2d.hpp"

namespace {

using eng::Vector3;
using Velmor::Geometry::Shp2D;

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
  for (auto _ : state) {
    const Shp2D shape = Shp2D::Crt(outline);
    benchmark::DoNotOptimize(shape.ts.data());
    if (shape.ts.size() != static_cast<std::size_t>(n - 2) * 3) state.SkipWithError("star not triangulated");
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_StarOutline)->RangeMultiplier(2)->Range(8, 8192)->Complexity();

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
  for (auto _ : state) {
    const Shp2D shape = Shp2D::Crt(outlines);
    benchmark::DoNotOptimize(shape.ts.data());
    if (shape.ts.size() != static_cast<std::size_t>(4 + 4 * holes + 2 * holes - 2) * 3) {
      state.SkipWithError("holes not cut out");
    }
  }
  state.SetComplexityN(holes);
}

void BM_SquareWithHoles(benchmark::State& state) { RunSquareWithHoles(state, true); }
BENCHMARK(BM_SquareWithHoles)->RangeMultiplier(2)->Range(1, 256)->Complexity();

void BM_SquareWithAlignedHoles(benchmark::State& state) { RunSquareWithHoles(state, false); }
BENCHMARK(BM_SquareWithAlignedHoles)->RangeMultiplier(2)->Range(1, 256)->Complexity();

}  // namespace
