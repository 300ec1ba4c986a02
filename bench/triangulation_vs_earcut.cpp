// The triangulator beside earcut's C++ header in one program, on the same float rings: every outline
// fixture and random cases (square grids with holes sharing edges, diamonds touching at points,
// stars). Each case runs in rounds that time a batch of ours, then a batch of earcut's; it prints the
// best microseconds per run of each and the median of the rounds' ratios (ours / earcut), then a
// summary. Run from the project root or with DOGFLOW_SOURCE_DIR set, so that the fixtures are found.
#include <benchmark/benchmark.h>
#include <mapbox/earcut.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bench/support/work_check.hpp"
#include "mesh/outline/polygon.hpp"
#include "mesh/outline/triangulator.hpp"
#include "tests/mesh_check/outline_fixtures.hpp"
#include "tests/mesh_check/touching_outlines.hpp"

namespace mapbox::util {

template <std::size_t I>
struct nth<I, eng::Vector2> {
  static float get(const eng::Vector2& p) { return I == 0 ? p.x : p.y; }
};

}  // namespace mapbox::util

namespace {

using eng::Vector2;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Triangulator;
using Rings = std::vector<std::vector<Vector2>>;

struct Case {
  std::string name;
  bool fixture;
  Rings rings;
  int points = 0;
  double oursUs = 0.0, earcutUs = 0.0, ratio = 0.0;
};

constexpr int kRounds = 15;
// Runs per batch are chosen so that a batch of the slower side takes about this long.
constexpr double kBatchUs = 2000.0;

template <class F>
double BatchUs(int runs, F&& f) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BM_VsEarcut(benchmark::State& state, Case* c) {
  const std::vector<std::span<const Vector2>> holes(c->rings.begin() + 1, c->rings.end());
  const Polygon polygon(c->rings[0], holes);
  const auto ours = [&] { benchmark::DoNotOptimize(Triangulator(polygon).Triangulate()); };
  const auto theirs = [&] { benchmark::DoNotOptimize(mapbox::earcut<std::uint32_t>(c->rings)); };
  // Both fill the case: ours wherever earcut finds triangles (degenerate fixtures give none to either).
  const auto ourFill = Triangulator(polygon).Triangulate();
  const bool earcutFills = !mapbox::earcut<std::uint32_t>(c->rings).empty();
  if (!benchwork::Does(state, !earcutFills || (ourFill && !ourFill->empty()), "our fill where earcut fills")) return;
  const double once = std::max({BatchUs(1, ours), BatchUs(1, theirs), 0.05});
  const int runs = std::max(1, static_cast<int>(kBatchUs / once));
  std::vector<double> ratios;
  double bestOurs = 1e300, bestTheirs = 1e300;
  for (auto _ : state) {
    const double o = BatchUs(runs, ours) / runs, t = BatchUs(runs, theirs) / runs;
    bestOurs = std::min(bestOurs, o), bestTheirs = std::min(bestTheirs, t);
    ratios.push_back(o / t);
    state.SetIterationTime(o * 1e-6);
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  c->oursUs = bestOurs, c->earcutUs = bestTheirs, c->ratio = ratios[ratios.size() / 2];
  state.counters["points"] = c->points;
  state.counters["earcut_us"] = bestTheirs;
  state.counters["ratio"] = c->ratio;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (outlinefixtures::Fixture& f : outlinefixtures::All()) cases.push_back({f.name, true, std::move(f.rings)});
  std::mt19937 rng(41u);
  char name[32];
  for (int k = 0; k < 20; ++k) {
    std::snprintf(name, sizeof name, "grid-%02d", k);
    cases.push_back({name, false, touchingoutlines::SquareGrid(rng)});
    std::snprintf(name, sizeof name, "diamonds-%02d", k);
    cases.push_back({name, false, touchingoutlines::DiamondGrid(rng)});
  }
  for (const int n : {16, 64, 256, 1024, 4096, 16384, 65536}) {
    cases.push_back({"star-" + std::to_string(n), false, {touchingoutlines::Star(rng, n, 0.6f, 1.0f, 100.0f)}});
  }
  for (Case& c : cases) {
    for (const auto& ring : c.rings) c.points += static_cast<int>(ring.size());
  }
  return cases;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

void PrintSummary(const std::vector<Case>& cases) {
  std::printf("\n%-26s %7s %11s %11s %8s\n", "case", "points", "ours us", "earcut us", "ratio");
  for (const Case& c : cases) {
    if (c.ratio > 0.0) std::printf("%-26s %7d %11.2f %11.2f %7.2fx\n", c.name.c_str(), c.points, c.oursUs, c.earcutUs, c.ratio);
  }
  for (const bool fixtures : {true, false}) {
    std::vector<double> ratios;
    int above3 = 0, small = 0, smallAbove2 = 0;
    for (const Case& c : cases) {
      if (c.fixture != fixtures || c.ratio <= 0.0) continue;
      ratios.push_back(c.ratio);
      above3 += c.ratio > 3.0;
      if (c.points <= 32) ++small, smallAbove2 += c.ratio > 2.0;
    }
    std::printf("%s: %zu cases, median ratio %.2fx, above 3x: %d, of %d with <= 32 points above 2x: %d\n",
                fixtures ? "fixtures" : "random", ratios.size(), Median(ratios), above3, small, smallAbove2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Case> cases;
  try {
    cases = Cases();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "outline fixtures not found (%s): run from the project root\n", e.what());
    return 1;
  }
  for (Case& c : cases) {
    benchmark::RegisterBenchmark(("BM_VsEarcut/" + c.name).c_str(), BM_VsEarcut, &c)
        ->Iterations(kRounds)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary(cases);
  return 0;
}
