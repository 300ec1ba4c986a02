#include "mesh/outline/triangulator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "engine/math/scalar.hpp"
#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/outline_fill.hpp"
#include "mesh/outline/outline_crossing.hpp"
#include "mesh/outline/touching_ring_fill.hpp"

namespace Velmor::Geometry {

namespace {

// The lines of the float test, nx x + ny y + k >= 0 on the side where it can hold: s >= 0, t >= 0
// and s + t <= 1, each moved outward by a bound on its rounding (the last one also on that of
// the two divisions and the sum). Valid for any den that is not 0.
std::array<std::array<double, 3>, 3> WidenedLines(const Maths2D::FloatTestTerms& f) {
  const auto [s0, sx, sy, t0, tx, ty, den, es, et, ed] = f;
  const double sign = den > 0.0f ? 1.0 : -1.0;
  return {{{sign * sx, sign * sy, sign * s0 + es},
           {sign * tx, sign * ty, sign * t0 + et},
           {-sign * (static_cast<double>(sx) + tx), -sign * (static_cast<double>(sy) + ty),
            Maths2D::FloatTestTerms::Mag(den) * (1.0 + 2e-6) + es + et + ed - sign * (static_cast<double>(s0) + t0)}}};
}

// A triangle holding every point p (|x|, |y| <= maxAbs) for which Maths2D::PointInTriangle(a, b, c, p)
// holds or that lies in the closed triangle abc: the float test's own three lines, each moved
// outward by a bound on its rounding.
class FloatTestRegion {
 public:
  // Nothing when two of the lines are nearly parallel or the triangle reaches far beyond maxAbs.
  static std::optional<FloatTestRegion> Of(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, double maxAbs) {
    const auto terms = Maths2D::FloatTestTerms::Of(a, b, c, maxAbs);
    if (!terms) return std::nullopt;
    if (!(Maths2D::FloatTestTerms::Mag(terms->den) > terms->ed)) return std::nullopt;

    FloatTestRegion region;
    const auto lines = WidenedLines(*terms);
    for (std::size_t i = 0; i < 3; ++i) region.lines_[i] = Line{lines[i][0], lines[i][1], lines[i][2]};
    for (std::size_t i = 0; i < 3; ++i) {
      Line& l = region.lines_[i];
      const Line& m = region.lines_[(i + 1) % 3];
      const double det = l.nx * m.ny - l.ny * m.nx;
      if (!(det * det >= 1e-12 * (l.nx * l.nx + l.ny * l.ny) * (m.nx * m.nx + m.ny * m.ny))) return std::nullopt;
      const double x = (l.ny * m.k - m.ny * l.k) / det, y = (m.nx * l.k - l.nx * m.k) / det;
      if (!(std::fabs(x) <= 64.0 * maxAbs && std::fabs(y) <= 64.0 * maxAbs)) return std::nullopt;
      region.corners[i] = {static_cast<float>(x), static_cast<float>(y)};
      // Far more than the rounding of evaluating the line at a point within maxAbs.
      l.slop = 1e-12 * ((std::fabs(l.nx) + std::fabs(l.ny)) * maxAbs + std::fabs(l.k));
    }
    return region;
  }

  // Where Of gives nothing: a box (min x, min y, max x, max y) holding every such point, from the
  // three lines cut to |x|, |y| <= maxAbs and the triangle's own box; nothing when the test's
  // products may overflow.
  static std::optional<std::array<double, 4>> SearchBox(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, double maxAbs) {
    const auto terms = Maths2D::FloatTestTerms::Of(a, b, c, maxAbs);
    if (!terms) return std::nullopt;
    std::array<double, 4> box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                              std::max({a.y, b.y, c.y})};
    // A zero denominator gives no finite s and t: the float test never holds.
    if (terms->den == 0.0f) return box;

    // The square |x|, |y| <= maxAbs cut by the three lines; each cut adds at most one corner.
    struct Corners {
      std::array<std::array<double, 2>, 16> at;
      std::size_t size = 0;
    };
    Corners cut{{{{-maxAbs, -maxAbs}, {maxAbs, -maxAbs}, {maxAbs, maxAbs}, {-maxAbs, maxAbs}}}, 4};
    for (const auto& line : WidenedLines(*terms)) {
      const double nx = line[0], ny = line[1], k0 = line[2];
      const double slack = 1e-9 * ((std::fabs(nx) + std::fabs(ny)) * maxAbs + std::fabs(k0));
      const auto f = [&](const std::array<double, 2>& p) { return nx * p[0] + ny * p[1] + k0 + slack; };
      Corners kept;
      for (std::size_t i = 0; i < cut.size; ++i) {
        const auto& p = cut.at[i];
        const auto& q = cut.at[(i + 1) % cut.size];
        const double fp = f(p), fq = f(q);
        if (fp >= 0.0) kept.at[kept.size++] = p;
        if ((fp >= 0.0) != (fq >= 0.0)) {
          const double t = fp / (fp - fq);
          kept.at[kept.size++] = {p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t};
        }
      }
      cut = kept;
    }
    for (std::size_t i = 0; i < cut.size; ++i) {
      const auto& p = cut.at[i];
      box[0] = std::min(box[0], p[0]), box[1] = std::min(box[1], p[1]);
      box[2] = std::max(box[2], p[0]), box[3] = std::max(box[3], p[1]);
    }
    return box;
  }

  std::array<eng::Vector2, 3> corners;

  // Whether p lies outside the triangle.
  bool Excludes(eng::Vector2 p) const noexcept {
    return std::any_of(lines_.begin(), lines_.end(),
                       [p](const Line& l) { return l.nx * p.x + l.ny * p.y + l.k < -l.slop; });
  }

 private:
  // Inside where nx x + ny y + k >= 0.
  struct Line {
    double nx, ny, k, slop = 0.0;
  };
  std::array<Line, 3> lines_;
};

}  // namespace

namespace {

// Scratch larger than this many vertices is not kept for later triangulators.
constexpr std::size_t kKeptScratchVertices = std::size_t{1} << 16;

}  // namespace

Triangulator::ScratchLease::ScratchLease() {
  auto& spare = Spares();
  if (spare.empty()) {
    scratch_ = std::make_unique<Scratch>();
  } else {
    scratch_ = std::move(spare.back());
    spare.pop_back();
  }
}

Triangulator::ScratchLease::~ScratchLease() {
  if (scratch_->pool.capacity() <= kKeptScratchVertices) Spares().push_back(std::move(scratch_));
}

std::vector<std::unique_ptr<Triangulator::Scratch>>& Triangulator::ScratchLease::Spares() {
  thread_local std::vector<std::unique_ptr<Scratch>> spares;
  return spares;
}

Triangulator::Triangulator(const Polygon& polygon) : polygon_(&polygon) { Start(false); }

void Triangulator::Start(bool bridgeOnRay) {
  vertsInClippedPolygon_.clear(), reflex_.clear(), dirtyHeap_.clear();
  const int triangles = std::max(0, polygon_->numPoints() + 2 * polygon_->numHoles() - 2);
  tris_.assign(static_cast<std::size_t>(triangles) * 3, 0);
  triIndex_ = 0;
  earWoundBackward_ = false;
  bridged_ = GenerateVertexList(*polygon_, bridgeOnRay);
}

bool Triangulator::IsConvex(Vector2 a, Vector2 b, Vector2 c) noexcept { return Maths2D::Orient(a, c, b) < 0; }

bool Triangulator::GenerateVertexList(const Polygon& polygon, bool bridgeOnRay) {
  LinkHull(polygon);
  if (!FindBridgePoints(polygon)) return false;
  std::vector<HoleData>& holes = (*lease_).holes;
  const int hullCount = polygon.numHullPoints();
  if (!holes.empty()) {
    if (hullCount == 0) return false;
    const std::size_t capacity = static_cast<std::size_t>(polygon.numPoints() + 2 * polygon.numHoles());
    runOf_.assign(capacity, 0), excludedAt_.assign(capacity, -1);
    runs_.clear();
    AddRuns(0, poolPrev_[0], 0);
  }
  maxAbs_ = Maths2D::MaxAbs(polygon.points());
  int holeNumber = 0;
  for (const HoleData& hole : holes) {
    float closestX = 0.0f;
    const int closest = CastRay(hole.bridgePoint, ++holeNumber, closestX);
    if (closest < 0) return false;
    SpliceHole(polygon, hole, BridgeTarget(hole.bridgePoint, closest, closestX, holeNumber, bridgeOnRay));
  }
  LayOutRing(hullCount > 0 ? 0 : -1);
  return true;
}

void Triangulator::LinkHull(const Polygon& polygon) {
  const std::vector<Vector2>& points = polygon.points();
  const int hullCount = polygon.numHullPoints();
  pool_.clear(), poolNext_.clear(), poolPrev_.clear();
  const std::size_t capacity = static_cast<std::size_t>(polygon.numPoints() + 2 * polygon.numHoles());
  pool_.reserve(capacity), poolNext_.reserve(capacity), poolPrev_.reserve(capacity);
  for (int i = 0; i < hullCount; ++i) {
    const Vector2 prev = points[(i + hullCount - 1) % hullCount];
    const Vector2 next = points[(i + 1) % hullCount];
    pool_.push_back({points[i], i, IsConvex(prev, points[i], next)});
    poolNext_.push_back((i + 1) % hullCount);
    poolPrev_.push_back((i + hullCount - 1) % hullCount);
  }
}

int Triangulator::InsertAfter(int at, Vertex v) {
  const int id = static_cast<int>(pool_.size());
  pool_.push_back(v);
  poolPrev_.push_back(at);
  poolNext_.push_back(poolNext_[at]);
  poolPrev_[poolNext_[at]] = id;
  poolNext_[at] = id;
  return id;
}

bool Triangulator::FindBridgePoints(const Polygon& polygon) {
  std::vector<HoleData>& holes = (*lease_).holes;
  holes.clear();
  for (int h = 0; h < polygon.numHoles(); ++h) {
    const int count = polygon.numPointsPerHole()[h];
    if (count == 0) {
      fillable_ = false;
      return false;
    }
    int bridgeIndex = 0;
    float maxX = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
      const Vector2 p = polygon.GetHolePoint(i, h);
      if (p.x > maxX) maxX = p.x, bridgeIndex = i;
    }
    holes.push_back({h, bridgeIndex, polygon.GetHolePoint(bridgeIndex, h)});
  }
  // Largest bridge x first; equal x keep the holes' order.
  std::sort(holes.begin(), holes.end(), [](const HoleData& a, const HoleData& b) {
    return a.bridgePoint.x > b.bridgePoint.x || (a.bridgePoint.x == b.bridgePoint.x && a.holeIndex < b.holeIndex);
  });
  return true;
}

void Triangulator::BoundRun(Run& run) const {
  run.minX = run.minY = std::numeric_limits<float>::infinity();
  run.maxX = run.maxY = -std::numeric_limits<float>::infinity();
  for (int v = run.first;; v = poolNext_[v]) {
    const Vector2 p = pool_[v].position;
    run.minX = std::min(run.minX, p.x), run.minY = std::min(run.minY, p.y);
    run.maxX = std::max(run.maxX, p.x), run.maxY = std::max(run.maxY, p.y);
    if (v == run.last) break;
  }
}

int Triangulator::AddRuns(int from, int last, int next) {
  constexpr int kRun = 16;
  const int head = static_cast<int>(runs_.size());
  for (int v = from;;) {
    Run run{v, v, -1, 0, 0, 0, 0};
    for (int k = 1; k < kRun && run.last != last; ++k) run.last = poolNext_[run.last];
    const int id = static_cast<int>(runs_.size());
    for (int u = run.first;; u = poolNext_[u]) {
      runOf_[static_cast<std::size_t>(u)] = id;
      if (u == run.last) break;
    }
    BoundRun(run);
    const bool done = run.last == last;
    run.next = done ? next : id + 1;
    v = poolNext_[run.last];
    runs_.push_back(run);
    if (done) break;
  }
  return head;
}

int Triangulator::CastRay(Vector2 m, int holeNumber, float& closestX) {
  const bool finite = std::isfinite(maxAbs_);
  closestX = std::numeric_limits<float>::max();
  int closest = -1;
  onRay_.clear();
  int r = 0;
  do {
    const Run& run = runs_[static_cast<std::size_t>(r)];
    const Vector2 after = pool_[poolNext_[run.last]].position;
    if (finite && (std::max(run.maxX, after.x) <= m.x || std::min(run.minY, after.y) > m.y ||
                   std::max(run.maxY, after.y) < m.y)) {
      if (closest == run.first) excludedAt_[static_cast<std::size_t>(run.first)] = holeNumber;
      r = run.next;
      continue;
    }
    for (int a = run.first;; a = poolNext_[a]) {
      const int b = poolNext_[a];
      const Vector2 pa = pool_[a].position, pb = pool_[b].position;
      if ((pa.x > m.x || pb.x > m.x) && ((pa.y <= m.y) == (pb.y > m.y))) {
        float hitX = pb.x;
        if (!eng::Mathf::Approximately(pa.x, pb.x)) {
          const float g = (pa.y - pb.y) / (pa.x - pb.x);
          hitX = (m.y - (pb.y - pb.x * g)) / g;
        }
        if (hitX > m.x) {
          const int candidate = pa.x <= pb.x ? b : a;
          if (eng::Mathf::Approximately(hitX, closestX)) {
            if (pool_[poolPrev_[candidate]].position.y < m.y) closest = candidate, closestX = hitX;
          } else if (hitX < closestX) {
            closest = candidate, closestX = hitX;
          }
        }
      }
      if (a == closest) excludedAt_[static_cast<std::size_t>(a)] = holeNumber;
      if (pa.y == m.y && pa.x > m.x) onRay_.push_back(a);
      if (a == run.last) break;
    }
    r = run.next;
  } while (r != 0);
  return closest;
}

int Triangulator::BridgeTarget(Vector2 m, int closest, float closestX, int holeNumber, bool bridgeOnRay) {
  // A reflex vertex inside (M, hit, closest) would make the bridge cross an edge: bridge to the
  // one nearest the ray instead. Only the runs that reach where the triangle test can hold are read.
  const bool finite = std::isfinite(maxAbs_);
  const Vector2 hit{closestX, m.y};
  const Vector2 p0 = pool_[closest].position;
  const auto reach = finite ? Maths2D::PointInTriangleReach(m, hit, p0, maxAbs_) : std::nullopt;
  const auto box = Maths2D::GrownBox(m, hit, p0, reach ? static_cast<float>(*reach + 2e-5 * maxAbs_) : 0.0f);
  int target = closest;
  int r = 0;
  do {
    const Run& run = runs_[static_cast<std::size_t>(r)];
    r = run.next;
    const bool apart = run.maxX < box[0] || run.minX > box[2] || run.maxY < box[1] || run.minY > box[3];
    if (finite && (run.maxX <= m.x || (reach && apart))) continue;
    for (int a = run.first;; a = poolNext_[a]) {
      const Vector2 pr = pool_[a].position;
      if (excludedAt_[static_cast<std::size_t>(a)] != holeNumber && !pool_[a].isConvex && pr.x > m.x &&
          pool_[a].index != pool_[closest].index && Maths2D::PointInTriangle(m, hit, p0, pr)) {
        const Vector2 pt = pool_[target].position;
        if (std::fabs(m.y - pr.y) < std::fabs(m.y - pt.y) || (pt - pr).sqrMagnitude() < 1e-10f) target = a;
      }
      if (a == run.last) break;
    }
  } while (r != 0);

  // A vertex exactly on the ray before the hit is visible from M, where rounding of the triangle
  // test can miss it; of copies of one point, the one whose corner opens toward M. Bridging to it
  // mends the cases where the bridge above gives no sound fill.
  const auto opens = [&](int q) {
    return Maths2D::OpensToward(pool_[q].position, pool_[poolPrev_[q]].position, pool_[poolNext_[q]].position, m);
  };
  int onRayTarget = -1;
  for (const int q : onRay_) {
    const float x = pool_[q].position.x;
    if (x > closestX && !eng::Mathf::Approximately(x, closestX)) continue;
    if (onRayTarget < 0 || x < pool_[onRayTarget].position.x ||
        (x == pool_[onRayTarget].position.x && !opens(onRayTarget) && opens(q))) {
      onRayTarget = q;
    }
  }
  if (onRayTarget >= 0 && opens(onRayTarget) && onRayTarget != target) {
    onRayDiffers_ = true;
    if (bridgeOnRay) target = onRayTarget;
  }
  return target;
}

void Triangulator::SpliceHole(const Polygon& polygon, const HoleData& hole, int target) {
  // The hole from its bridge point round to it again, then a copy of the target.
  const Vector2 m = hole.bridgePoint;
  const int count = polygon.numPointsPerHole()[hole.holeIndex];
  const int oldPrev = poolPrev_[target], oldNext = poolNext_[target];
  const Vector2 pt = pool_[target].position;
  int last = target;
  for (int i = hole.bridgeIndex; i <= count + hole.bridgeIndex; ++i) {
    const Vector2 p = polygon.GetHolePoint(i % count, hole.holeIndex);
    const Vector2 next = i == count + hole.bridgeIndex ? pt : polygon.GetHolePoint((i + 1) % count, hole.holeIndex);
    last = InsertAfter(last, {p, polygon.IndexOfPointInHole(i % count, hole.holeIndex),
                              IsConvex(pool_[last].position, p, next)});
  }
  const int copy = InsertAfter(last, {pt, pool_[target].index, IsConvex(m, pt, pool_[oldNext].position)});
  pool_[target].isConvex = IsConvex(pool_[oldPrev].position, pt, m);

  // The target's run ends at the target; the hole and the copy follow in runs of their own, then
  // the rest of the target's run.
  const int at = runOf_[static_cast<std::size_t>(target)];
  Run& cut = runs_[static_cast<std::size_t>(at)];
  int after = cut.next;
  if (cut.last != target) {
    const int restLast = cut.last;
    cut.last = target;
    after = AddRuns(oldNext, restLast, after);
  }
  const int holeRuns = AddRuns(poolNext_[target], copy, after);
  runs_[static_cast<std::size_t>(at)].next = holeRuns;
  BoundRun(runs_[static_cast<std::size_t>(at)]);
}

void Triangulator::LayOutRing(int first) {
  const int n = static_cast<int>(pool_.size());
  vertsInClippedPolygon_.reserve(pool_.size());
  for (int v = first, i = 0; i < n; ++i, v = poolNext_[v]) vertsInClippedPolygon_.push_back(pool_[v]);
  next_.resize(pool_.size());
  prev_.resize(pool_.size());
  for (int i = 0; i < n; ++i) next_[i] = (i + 1) % n, prev_[i] = (i + n - 1) % n;
  head_ = n > 0 ? 0 : -1;
  count_ = n;
}

std::optional<std::vector<int>> Triangulator::Triangulate() {
  auto tris = ClipEars();
  if (!fillable_) return tris;
  bool backward = earWoundBackward_;
  if (tris && !backward) return tris;
  // An outline without holes whose area is nothing and that lost no ear: every filler reads its
  // points in the same order and finds that they enclose no area.
  if (!tris && !backward && polygon_->numHoles() == 0 && triIndex_ == 0) {
    const double area = TwiceRingArea(polygon_->points());
    if (area == 0.0 || !std::isfinite(area)) return std::nullopt;
  }
  // No fill covers a crossing outline exactly once: as near as the outline fill comes. Whether it
  // crosses is asked only before the stages that read the ring as not crossing itself.
  const bool refills = onRayDiffers_ || (bridged_ && !backward);
  const bool crosses = refills && OutlineCrosses(*polygon_);
  if (refills && !crosses) {
    // First the bridges to the vertices on the holes' rays, where those differ: they see past
    // where rings touch and past the rounding of the triangle test.
    if (onRayDiffers_) {
      Start(true);
      tris = ClipEars();
      backward = earWoundBackward_;
      if (tris && !backward) return tris;
    }
    // Ears that turn left and that no edge of the ring enters cover what it encloses exactly
    // once: the ring left after the ears cut, unless one came out wound backward.
    if (bridged_ && !backward) {
      if (auto filled = FillRest()) return filled;
    }
  }
  // Else the outline fill where it cut off no crossing and left nothing out, else the same rule
  // on the ring it bridges again; where no such ear is left, as near as the outline fill comes.
  auto outline = FillOutline(*polygon_);
  if (!outline.sound && !(refills ? crosses : OutlineCrosses(*polygon_))) {
    if (auto exact = FillOutlineExactly(*polygon_)) return exact;
  }
  return WithEveryHole(std::move(outline.triangles));
}

std::optional<std::vector<int>> Triangulator::WithEveryHole(std::optional<std::vector<int>> tris) const {
  if (!tris || polygon_->numHoles() == 0) return tris;
  const double slack = 1e-6 * std::fabs(TwiceRingArea(Ring(-1)));
  if (TwiceArea(*tris) > 2.0 * std::max(TwicePolygonArea(), 0.0) + slack) return std::nullopt;
  return tris;
}

double Triangulator::TwiceArea(std::span<const int> tris) const {
  const std::vector<Vector2>& at = polygon_->points();
  double covered = 0.0;
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    covered += std::fabs(Maths2D::Cross(at[tris[t]], at[tris[t + 1]], at[tris[t + 2]]));
  }
  return covered;
}

std::span<const Triangulator::Vector2> Triangulator::Ring(int ring) const {
  const std::span<const Vector2> at(polygon_->points());
  if (ring < 0) return at.first(static_cast<std::size_t>(polygon_->numHullPoints()));
  return at.subspan(static_cast<std::size_t>(polygon_->holeStartIndices()[ring]),
                    static_cast<std::size_t>(polygon_->numPointsPerHole()[ring]));
}

double Triangulator::TwicePolygonArea() const {
  double area = std::fabs(TwiceRingArea(Ring(-1)));
  for (int h = 0; h < polygon_->numHoles(); ++h) area -= std::fabs(TwiceRingArea(Ring(h)));
  return area;
}

std::optional<std::vector<int>> Triangulator::FillRest() {
  // The ring left, in this thread's kept storage.
  std::vector<Vector2>& points = (*lease_).restPoints;
  std::vector<int>& indices = (*lease_).restIndices;
  points.clear(), indices.clear();
  points.reserve(static_cast<std::size_t>(count_)), indices.reserve(static_cast<std::size_t>(count_));
  for (int v = head_, i = 0; i < count_; ++i, v = next_[v]) {
    points.push_back(vertsInClippedPolygon_[v].position);
    indices.push_back(vertsInClippedPolygon_[v].index);
  }
  auto rest = FillTouchingRing(points, indices);
  if (!rest) return std::nullopt;
  std::vector<int> tris;
  tris.reserve(3 * static_cast<std::size_t>(triIndex_) + rest->size());
  tris.assign(tris_.begin(), tris_.begin() + 3 * triIndex_);
  tris.insert(tris.end(), rest->begin(), rest->end());
  return tris;
}

std::optional<std::vector<int>> Triangulator::ClipEars() {
  if (!bridged_) return std::nullopt;
  const std::size_t n = vertsInClippedPolygon_.size();
  if (count_ > 2) {
    // Index the reflex vertices (only they can block an ear) and bound the test's rounding.
    std::vector<Vector2>& reflexPoints = (*lease_).reflexPoints;
    reflexPoints.clear();
    reflexSlot_.assign(n, -1);
    for (std::size_t v = 0; v < n; ++v) {
      if (!vertsInClippedPolygon_[v].isConvex) {
        reflexSlot_[v] = static_cast<int>(reflex_.size());
        reflex_.push_back(static_cast<int>(v));
        reflexPoints.push_back(vertsInClippedPolygon_[v].position);
      }
    }
    // Few reflex vertices are read one by one, and their number only falls: no grid.
    gridded_ = reflex_.size() > kFewReflex;
    if (gridded_) reflexGrid_.Build(reflexPoints), gridItem_ = reflex_, reflexItem_ = reflexSlot_;
    dirty_.assign(n, 0);
    dirtyHeap_.reserve(n);
    blockedBy_.assign(n, -1), blockedHead_.assign(n, -1), blockedNext_.assign(n, -1), blockedPrev_.assign(n, -1);
    scan_ = head_;
  }

  while (count_ > 2) {
    int ear = -1;
    while (ear < 0) {
      int v;
      if (!dirtyHeap_.empty() && (scan_ == kScanDone || dirtyHeap_.front() < scan_)) {
        std::pop_heap(dirtyHeap_.begin(), dirtyHeap_.end(), std::greater<>{});
        v = dirtyHeap_.back();
        dirtyHeap_.pop_back();
        dirty_[v] = 0;
        if (prev_[v] < 0) continue;
      } else if (scan_ != kScanDone) {
        v = scan_;
        scan_ = next_[v] == head_ ? kScanDone : next_[v];
      } else {
        return std::nullopt;
      }
      if (IsEar(v)) ear = v;
    }
    // A corner taken as convex that a cut made reflex (where holes or the hull touch): its ear is
    // wound against the ring, and the ears would cover some part twice.
    const int p = prev_[ear], n = next_[ear];
    if (Maths2D::Orient(vertsInClippedPolygon_[p].position, vertsInClippedPolygon_[ear].position,
                        vertsInClippedPolygon_[n].position) < 0) {
      earWoundBackward_ = true;
      return std::nullopt;
    }
    Clip(ear);
  }
  return tris_;
}

int Triangulator::TriangleContainsVertex(int a, int b, int c) const {
  const Vector2 pa = vertsInClippedPolygon_[a].position, pb = vertsInClippedPolygon_[b].position, pc = vertsInClippedPolygon_[c].position;
  const int ia = vertsInClippedPolygon_[a].index, ib = vertsInClippedPolygon_[b].index, ic = vertsInClippedPolygon_[c].index;

  // The closed triangle holds only points of its box.
  const auto bounds = Maths2D::GrownBox(pa, pb, pc, 0.0f);
  const Maths2D::FloatTriangle floatTest(pa, pb, pc);
  const auto blocks = [&](int v) {
    const Vertex& r = vertsInClippedPolygon_[v];
    const Vector2 p = r.position;
    return !r.isConvex && r.index != ia && r.index != ib && r.index != ic &&
           (floatTest.Holds(p) ||
            (bounds[0] <= p.x && p.x <= bounds[2] && bounds[1] <= p.y && p.y <= bounds[3] &&
             Maths2D::InClosedTriangle(pa, pb, pc, p)));
  };

  // Few reflex vertices: each of them, cheaper than finding the cells to look at.
  if (reflex_.size() <= kFewReflex) {
    for (const int v : reflex_) {
      if (blocks(v)) return v;
    }
    return -1;
  }
  // Only the reflex vertices near the region where the tests can hold; every one of them when there
  // is no such region.
  // Covers the rounding of the region's corners and of the grid's cell lookup.
  const auto margin = static_cast<float>(2e-5 * maxAbs_);
  int found = -1;
  const auto visit = [&](int item) {
    const int v = gridItem_[item];
    if (!blocks(v)) return false;
    found = v;
    return true;
  };
  // A triangle whose test cannot hold far beyond it, and that is small or fills a good part of its
  // box (a long sliver across the box is cheaper row by row): the cells of its box, grown by that
  // reach.
  if (const auto reach = Maths2D::PointInTriangleReach(pa, pb, pc, maxAbs_)) {
    const auto box = Maths2D::GrownBox(pa, pb, pc, static_cast<float>(*reach) + margin);
    const float minX = box[0], minY = box[1], maxX = box[2], maxY = box[3];
    const double cross = Maths2D::Cross(pa, pb, pc);
    const long cells = reflexGrid_.CellsInBox(minX, minY, maxX, maxY);
    const double boxArea = (static_cast<double>(maxX) - minX) * (static_cast<double>(maxY) - minY);
    if (cells <= kBoxCells / 4 || (cells <= kBoxCells && 8.0 * std::fabs(cross) >= boxArea)) {
      // A point farther out than the reach from an edge's line fails the float test too, and lies
      // outside the closed triangle where the reach is far above the rounding of Cross (about
      // 2e-15 maxAbs_ per unit of the edge's length).
      const bool farOut = *reach >= 1e-12 * maxAbs_;
      const double orient = Maths2D::Orient(pa, pb, pc) > 0 ? 1.0 : -1.0;
      const double outAb = -*reach * Maths2D::L1(pa, pb), outBc = -*reach * Maths2D::L1(pb, pc),
                   outCa = -*reach * Maths2D::L1(pc, pa);
      reflexGrid_.AnyInBox(minX, minY, maxX, maxY, [&](int item) {
        const int v = gridItem_[item];
        const Vertex& r = vertsInClippedPolygon_[v];
        const Vector2 p = r.position;
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY || r.isConvex || r.index == ia || r.index == ib ||
            r.index == ic) {
          return false;
        }
        const bool beyond = orient * Maths2D::Cross(pa, pb, p) < outAb || orient * Maths2D::Cross(pb, pc, p) < outBc ||
                            orient * Maths2D::Cross(pc, pa, p) < outCa;
        if (beyond && farOut) return false;
        if (!Maths2D::InClosedTriangle(pa, pb, pc, p) && (beyond || !floatTest.Holds(p))) {
          return false;
        }
        found = v;
        return true;
      });
      return found;
    }
  }
  const auto region = FloatTestRegion::Of(pa, pb, pc, maxAbs_);
  if (!region) {
    // A thin or flat triangle: the box round where the tests can hold.
    if (const auto box = FloatTestRegion::SearchBox(pa, pb, pc, maxAbs_)) {
      reflexGrid_.AnyInBox(static_cast<float>((*box)[0]) - margin, static_cast<float>((*box)[1]) - margin,
                           static_cast<float>((*box)[2]) + margin, static_cast<float>((*box)[3]) + margin, visit);
      return found;
    }
    for (const int v : reflex_) {
      if (blocks(v)) return v;
    }
    return -1;
  }
  const auto& [ca, cb, cc] = region->corners;
  reflexGrid_.AnyInTriangle(ca, cb, cc, margin, [&](int item) {
    const int v = gridItem_[item];
    if (region->Excludes(vertsInClippedPolygon_[v].position) || !blocks(v)) return false;
    found = v;
    return true;
  });
  return found;
}

bool Triangulator::IsEar(int v) {
  Unblock(v);
  if (!vertsInClippedPolygon_[v].isConvex) return false;
  const int blocker = TriangleContainsVertex(prev_[v], v, next_[v]);
  if (blocker < 0) return true;
  blockedBy_[v] = blocker;
  blockedPrev_[v] = -1;
  blockedNext_[v] = blockedHead_[blocker];
  if (blockedHead_[blocker] >= 0) blockedPrev_[blockedHead_[blocker]] = v;
  blockedHead_[blocker] = v;
  return false;
}

void Triangulator::Unblock(int v) {
  const int blocker = blockedBy_[v];
  if (blocker < 0) return;
  if (blockedPrev_[v] >= 0) {
    blockedNext_[blockedPrev_[v]] = blockedNext_[v];
  } else {
    blockedHead_[blocker] = blockedNext_[v];
  }
  if (blockedNext_[v] >= 0) blockedPrev_[blockedNext_[v]] = blockedPrev_[v];
  blockedBy_[v] = -1;
}

void Triangulator::Clip(int v) {
  const int p = prev_[v], n = next_[v];
  if (!vertsInClippedPolygon_[p].isConvex && (vertsInClippedPolygon_[p].isConvex = IsConvex(vertsInClippedPolygon_[prev_[p]].position, vertsInClippedPolygon_[p].position,
                                                            vertsInClippedPolygon_[n].position))) {
    TurnedConvex(p);
  }
  if (!vertsInClippedPolygon_[n].isConvex && (vertsInClippedPolygon_[n].isConvex = IsConvex(vertsInClippedPolygon_[p].position, vertsInClippedPolygon_[n].position,
                                                            vertsInClippedPolygon_[next_[n]].position))) {
    TurnedConvex(n);
  }
  tris_[3 * triIndex_] = vertsInClippedPolygon_[n].index;
  tris_[3 * triIndex_ + 1] = vertsInClippedPolygon_[v].index;
  tris_[3 * triIndex_ + 2] = vertsInClippedPolygon_[p].index;
  ++triIndex_;

  const bool wasTail = n == head_;
  if (v == head_) head_ = n;
  if (scan_ == v) scan_ = wasTail ? kScanDone : n;
  next_[p] = n;
  prev_[n] = p;
  prev_[v] = next_[v] = -1;
  --count_;
  MarkDirty(p);
  MarkDirty(n);
}

void Triangulator::TurnedConvex(int v) {
  if (gridded_) reflexGrid_.Remove(reflexItem_[v]);
  const int moved = reflex_.back();
  reflex_[static_cast<std::size_t>(reflexSlot_[v])] = moved;
  reflex_.pop_back();
  reflexSlot_[moved] = reflexSlot_[v];
  for (int u = blockedHead_[v]; u >= 0;) {
    const int following = blockedNext_[u];
    blockedBy_[u] = -1;
    MarkDirty(u);
    u = following;
  }
  blockedHead_[v] = -1;
}

void Triangulator::MarkDirty(int v) {
  if ((scan_ != kScanDone && v >= scan_) || dirty_[v]) return;
  dirty_[v] = 1;
  dirtyHeap_.push_back(v);
  std::push_heap(dirtyHeap_.begin(), dirtyHeap_.end(), std::greater<>{});
}

}  // namespace Velmor::Geometry
