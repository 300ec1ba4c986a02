// The triangulator on every outline fixture and on every case file (an array of rings, the hull
// first, as in the fixtures) in the folder $OUTLINE_CASES; bench/triangulation_vs_earcut.py runs
// it beside the earcut library and prints the ratios. Run from the project root or with
// DOGFLOW_SOURCE_DIR set, so that the fixtures are found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "mesh/polygon.hpp"
#include "mesh/triangulator.hpp"
#include "tests/mesh/outline_fixtures.hpp"

namespace {

using eng::Vector2;
using Velmor::Geometry::Polygon;
using Velmor::Geometry::Triangulator;

struct Case {
  std::string name;
  std::vector<outlinefixtures::Ring> rings;
  std::vector<std::span<const Vector2>> holes;
};

void BM_Case(benchmark::State& state, const Case* c) {
  const Polygon polygon(c->rings[0], c->holes);
  for (auto _ : state) benchmark::DoNotOptimize(Triangulator(polygon).Triangulate());
  state.counters["points"] = polygon.numPoints();
}

std::vector<outlinefixtures::Ring> ReadRings(const std::filesystem::path& path) {
  std::vector<outlinefixtures::Ring> rings;
  for (const outlinefixtures::Json& ring : outlinefixtures::ReadJson(path).items) {
    outlinefixtures::Ring& points = rings.emplace_back();
    for (const outlinefixtures::Json& p : ring.items) {
      points.push_back({static_cast<float>(p.items.at(0).number), static_cast<float>(p.items.at(1).number)});
    }
    if (points.size() > 1 && Vector2::ExactlyEqual(points.front(), points.back())) points.pop_back();
  }
  return rings;
}

const bool casesRegistered = [] {
  static std::vector<Case> all;
  try {
    for (outlinefixtures::Fixture& f : outlinefixtures::All()) all.push_back({f.name, std::move(f.rings), {}});
    if (const char* folder = std::getenv("OUTLINE_CASES"); folder && *folder) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      for (const auto& file : files) all.push_back({file.stem().string(), ReadRings(file), {}});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "outline cases not read (%s): run from the project root\n", e.what());
    return false;
  }
  for (Case& c : all) {
    if (c.rings.empty()) continue;
    c.holes.assign(c.rings.begin() + 1, c.rings.end());
    benchmark::RegisterBenchmark(("BM_Case/" + c.name).c_str(), BM_Case, &c)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
