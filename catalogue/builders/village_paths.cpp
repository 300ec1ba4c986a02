/*
 * Lays paths, canals and large stairs as rows of equal pieces. CrtPath fills a rectangle and
 * CrtCanalBridge a straight line, while the others read a string of runs, each a direction letter
 * and a step count. Runs parses that string, and Strip walks the result for path tiles and stairs,
 * calling back at each point. The canal does its own walk, in which a corner piece also takes the
 * place of the next run's first one.
 */
#include <functional>
#include <vector>

#include "catalogue/builders/poly_knights.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/values/float_text.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_rounding.hpp"

using Polygon::Poly;
using Velmor::Tf;

namespace {

// One run of a direction string: direction index, steps, and the stair variant (2 for a doubled direction).
struct Run {
  int d;
  int count;
  int variant;
};

std::vector<Run> Runs(std::u16string_view data, bool isStairs) {
  std::vector<Run> runs;
  for (const eng::String& token : Velmor::ExtStr::RgxSplitSpc(data)) {
    if (token.empty()) continue;
    // For stairs, a second direction letter selects variant 2 and moves the start of the count one
    // character on; the direction still comes from the first letter.
    const bool isDouble = isStairs && token.size() > 1 && Poly::DirI(token[1]) >= 0;
    const std::u16string_view count = std::u16string_view(token).substr(isDouble ? 2 : 1);
    runs.push_back({Poly::DirI(token[0]), Velmor::ExtStr::I(count), isDouble ? 2 : 1});
  }
  return runs;
}

bool IsClosed(const std::vector<Run>& runs) {
  eng::Vector2Int sum;
  // The run is closed when its steps cancel out, as 3, 2, 3 and 2 steps round a rectangle do.
  for (const Run& r : runs) sum += Poly::DirV2I(r.d) * r.count;
  return sum == eng::Vector2Int(0, 0);
}

}  // namespace

void PolyKnights::CrtPath(const Tr& parTf, Vector3 p, float ry, float lenX, float lenZ, bool isCobble, bool isSnow,
                          Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Path", frame, parTf);
  const Mtl mat = GetMat(mt);
  // Lengths are rounded to whole tiles, so the area covered can differ from the one asked for.
  const int nx = Velmor::M::RoundI(lenX / PathSz);
  const int nz = Velmor::M::RoundI(lenZ / PathSz);
  const eng::String kind = isCobble ? u"Path_Cobble_0" : u"Path_Stone_0";
  for (int r = 0; r < nz; ++r) {
    for (int k = 0; k < nx; ++k) {
      const int n = Velmor::Rnd::RngIn(1, isCobble ? 2 : 3);
      const float turn =
          isCobble ? (Velmor::Rnd::B() ? 0.0f : 180.0f) : 90.0f * static_cast<float>(Velmor::Rnd::Rng(0, 4));
      const eng::String name = kind + Velmor::IntText(n) + (isSnow ? u"_Snow" : u"");
      const Vector3 at(PathSz * static_cast<float>(k), 0, PathSz * static_cast<float>(r));
      // The half-tile shift comes after the turn and therefore turns with the tile.
      Place(EnvPf(name, isSnow), frame * Tf::PR(at, turn) * Tf::P(Vector3(PathSz / 2, 0, PathSz / 2)), group, mat);
    }
  }
}

namespace {

// Walks the runs of a strip one step of sz at a time; lay gets the run, the corner turn b (last step of a run
// only) and the point reached.
void Strip(const std::vector<Run>& runs, bool closed, float sz,
           const std::function<void(const Run&, int, eng::Vector3)>& lay,
           const std::function<int(int, int)>& turn) {
  eng::Vector3 q;
  const std::size_t n = runs.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Run& run = runs[i];
    for (int j = 0; j < run.count; ++j) {
      // The first piece lies on the start point itself. On a strip whose steps cancel out, the
      // last piece thus ends one step behind the start, beside the first piece and not on top of
      // it.
      if (i > 0 || j > 0) q += Poly::DirV3(run.d) * sz;
      int b = 0;
      if (j == run.count - 1) {
        if (i + 1 < n) b = turn(run.d, runs[i + 1].d);
        else if (closed) b = turn(run.d, runs[0].d);
      }
      lay(run, b, q);
    }
  }
}

}  // namespace

void PolyKnights::CrtPathTile(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Path_Tile", frame, parTf);
  const Mtl mat = GetMat(mt);
  const auto lay = [&](const Run& run, int b, Vector3 q) {
    const eng::String variant = b != 0 ? u"Corner_01" : u"0" + Velmor::IntText(Velmor::Rnd::RngIn(1, 2));
    const eng::String name = u"Path_Tile_" + variant + (isSnow ? u"_Snow" : u"");
    // One corner prefab serves turns to either side, so the heading tells them apart: in direction
    // 1 a positive turn gets 90 degrees, while a negative turn, like a straight piece, gets 180.
    const float heading = static_cast<float>(b <= 0 ? (run.d + 1) * 90 : run.d * 90);
    Place(EnvPf(name, isSnow), frame * Tf::PR(q, heading) * Tf::P(Vector3(PathSz / 2, 0, PathSz / 2)), group, mat);
  };
  Strip(Runs(data, false), Poly::IsFill(data), PathSz, lay, Turn);
}

void PolyKnights::CrtCanal(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Canal", frame, parTf);
  const Mtl mat = GetMat(mt);
  const std::vector<Run> runs = Runs(data, false);
  const std::size_t n = runs.size();
  const int closing = n > 0 && Poly::IsFill(data) ? Turn(runs[n - 1].d, runs[0].d) : 0;
  Vector3 q;
  // On a closed canal the last corner covers the first step, so the walk starts as if a corner had
  // just been laid.
  int prev = closing;
  for (std::size_t i = 0; i < n; ++i) {
    const Run& run = runs[i];
    const int turn = i + 1 < n ? Turn(run.d, runs[i + 1].d) : closing;
    const Vector3 half = Poly::DirV3(run.d) * (PathSz / 2);
    for (int j = 0; j < run.count; ++j) {
      // Each step is taken in two halves, so that a piece is posed from the middle of its step.
      // Both halves are added for a skipped step too, or the rest of the canal would slip back.
      q += half;
      // The corner of the previous run covers this run's first step.
      if (!(prev != 0 && j == 0)) {
        const int g = j == run.count - 1 ? turn : 0;
        // Straight pieces use Canal_01, a turn of 1 Canal_02 and other turns Canal_03. The shift
        // below depends on the turn as well: in half tiles of x and z it is (1, 0) for 0, (2, 1)
        // for 1 and (0, -1) for -1.
        const int k = g == 0 ? 1 : (g == 1 ? 2 : 3);
        const float gf = static_cast<float>(g);
        Place(EnvPf(u"Canal_0" + Velmor::IntText(k), false),
              frame * Tf::PR(q, static_cast<float>((g + run.d) * 90 - 180)) *
                  Tf::P(Vector3(gf + 1, 0, gf) * (PathSz / 2)),
              group, mat);
      }
      q += half;
    }
    prev = turn;
  }
}

void PolyKnights::CrtCanalBridge(const Tr& parTf, Vector3 p, float ry, float len, bool isSnow, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Canal_Bridge", frame, parTf);
  const Mtl mat = GetMat(mt);
  const int count = Velmor::M::RoundI(len / PathSz);
  const eng::String path = EnvPf(isSnow ? u"Canal_Bridge_01_Snow" : u"Canal_Bridge_01", isSnow);
  // Pieces sit at mid-step: a length of two tiles puts them at 0.5 and 1.5 times PathSz.
  for (int i = 0; i < count; ++i)
    Place(path, frame * Tf::P(Vector3(0, 0, (static_cast<float>(i) + 0.5f) * PathSz)), group, mat);
}

void PolyKnights::CrtStairsLarge(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow,
                                 Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Stairs_Large", frame, parTf);
  const Mtl mat = GetMat(mt);
  const auto lay = [&](const Run& run, int b, Vector3 q) {
    const eng::String name = u"StairsLarge_" + eng::String(b != 0 ? u"Corner_" : u"") + u"0" +
                             Velmor::IntText(run.variant) + (isSnow ? u"_Snow" : u"");
    // A turn of 1 sets the corner a quarter back, so direction 2 gets 90 degrees instead of 180.
    const float heading = static_cast<float>(b == 1 ? (run.d - 1) * 90 : run.d * 90);
    Place(BldPf(name, isSnow),
          frame * Tf::PR(q, heading) * Tf::P(Vector3(StairsLargeSz / 2, 0, -StairsLargeSz / 2)), group, mat);
  };
  // Closed by the runs as read, so that doubled directions keep their lengths.
  const std::vector<Run> runs = Runs(data, true);
  Strip(runs, IsClosed(runs), StairsLargeSz, lay, Turn);
}
