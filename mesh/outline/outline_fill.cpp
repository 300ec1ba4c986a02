#include "mesh/outline/outline_fill.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <span>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/touching_ring_fill.hpp"
#include "mesh/outline/live_nodes.hpp"

namespace Velmor::Geometry {

namespace {

using eng::Vector2;

// The ring edges, for bridging holes: a node sits in the cells of the box of its edge (the node
// to its successor) as it was when the node went in; edges that change go in again.
class EdgeGrid {
  struct Entry {
    int node, next;
  };

 public:
  // Empties the grid and shapes it anew, keeping its storage.
  void Reset(float minX, float minY, float maxX, float maxY, std::size_t count) {
    minX_ = minX, minY_ = minY, cols_ = rows_ = 1;
    const double w = static_cast<double>(maxX) - minX, h = static_cast<double>(maxY) - minY;
    const double n = std::max<double>(1.0, static_cast<double>(count));
    if (w > 0.0 && h > 0.0 && std::isfinite(w) && std::isfinite(h)) {
      cols_ = static_cast<int>(std::ceil(std::clamp(std::sqrt(n * w / h), 1.0, n)));
      rows_ = static_cast<int>(std::clamp(std::ceil(n / cols_), 1.0, n));
    }
    invW_ = w > 0.0 && std::isfinite(w) ? cols_ / w : 0.0;
    invH_ = h > 0.0 && std::isfinite(h) ? rows_ / h : 0.0;
    const auto cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
    head_.assign(cells, -1), tail_.assign(cells, -1);
    entries_.clear();
    entries_.reserve(4 * count);
  }

  // The nodes of a cell in the order they went in.
  class Nodes {
   public:
    struct Iterator {
      const std::vector<Entry>* entries;
      int at;
      int operator*() const { return (*entries)[static_cast<std::size_t>(at)].node; }
      Iterator& operator++() {
        at = (*entries)[static_cast<std::size_t>(at)].next;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return at != other.at; }
    };
    Iterator begin() const { return {entries_, first_}; }
    Iterator end() const { return {entries_, -1}; }
    Nodes(const std::vector<Entry>& entries, int first) : entries_(&entries), first_(first) {}

   private:
    const std::vector<Entry>* entries_;
    int first_;
  };

  int Col(double x) const noexcept { return Index((x - minX_) * invW_, cols_); }
  int Row(double y) const noexcept { return Index((y - minY_) * invH_, rows_); }
  int Cols() const noexcept { return cols_; }
  Nodes Cell(int row, int col) const { return {entries_, head_[static_cast<std::size_t>(row * cols_ + col)]}; }

  void Insert(int node, Vector2 a, Vector2 b) {
    const int c0 = Col(std::min(a.x, b.x)), c1 = Col(std::max(a.x, b.x));
    for (int r = Row(std::min(a.y, b.y)), r1 = Row(std::max(a.y, b.y)); r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        const auto cell = static_cast<std::size_t>(r * cols_ + c);
        const int id = static_cast<int>(entries_.size());
        entries_.push_back({node, -1});
        (tail_[cell] >= 0 ? entries_[static_cast<std::size_t>(tail_[cell])].next : head_[cell]) = id;
        tail_[cell] = id;
      }
    }
  }

 private:
  static int Index(double f, int count) noexcept {
    if (!(f >= 0.0)) return 0;
    return f >= count - 1 ? count - 1 : static_cast<int>(f);
  }

  double minX_ = 0.0, minY_ = 0.0, invW_ = 0.0, invH_ = 0.0;
  int cols_ = 1, rows_ = 1;
  // Each cell a list through entries_, from head_ to tail_.
  std::vector<Entry> entries_;
  std::vector<int> head_, tail_;
};

class Filler {
 public:
  // A triangle whose grown box covers at most this many cells of the point grid is looked up by
  // its box.
  static constexpr long kBoxCells = 64;
  static constexpr std::size_t kKeptNodes = std::size_t{1} << 16;

  // Forgets the last fill but keeps the storage (up to kKeptNodes nodes), so that a filler kept per
  // thread allocates little.
  void Reset() {
    if (nodes_.capacity() > kKeptNodes) {
      *this = Filler();
      return;
    }
    nodes_.clear(), blocked_.clear(), tris_.clear(), stamps_.clear();
    sound_ = true, stamp_ = 0, indexed_ = false, margin_ = 0.0f;
    edges_ = nullptr;
  }

  // exactly: each bridge checked against the ring's edges, and the bridged ring filled by
  // FillTouchingRing; else the ear clipping below.
  std::optional<std::vector<int>> Run(const Polygon& polygon, bool exactly) {
    exactly_ = exactly;
    const std::vector<Vector2>& points = polygon.points();
    nodes_.reserve(static_cast<std::size_t>(polygon.numPoints() + 2 * polygon.numHoles()));
    const auto linkPoints = [&](int first, int count, bool counterClockwise) {
      if (count < 3) return -1;
      const std::span<const Vector2> ring(points.data() + first, static_cast<std::size_t>(count));
      return LinkRing(ring, counterClockwise, [first](int i) { return first + i; });
    };
    int outer = linkPoints(0, polygon.numHullPoints(), true);
    if (outer < 0) return std::nullopt;
    outer = Filter(outer);

    std::vector<int>& holes = holes_;
    holes.clear();
    for (int h = 0; h < polygon.numHoles(); ++h) {
      const int ring = Filter(linkPoints(polygon.holeStartIndices()[h], polygon.numPointsPerHole()[h], false));
      if (ring < 0 || Next(ring) == Prev(ring)) continue;
      int right = ring;
      for (int p = Next(ring); p != ring; p = Next(p)) {
        if (Pos(p).x > Pos(right).x) right = p;
      }
      holes.push_back(right);
    }
    if (!holes.empty()) {
      float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
      for (const Vector2& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
      edgeGrid_.Reset(minX, minY, maxX, maxY, points.size());
      edges_ = &edgeGrid_;
      InsertRing(outer);
      // Largest x first; equal x keep the holes' order (their nodes' order).
      std::sort(holes.begin(), holes.end(),
                [&](int a, int b) { return Pos(a).x > Pos(b).x || (Pos(a).x == Pos(b).x && a < b); });
      for (const int hole : holes) outer = BridgeHole(hole, outer);
      edges_ = nullptr;
    }
    if (!exactly_) return Fill(outer);
    // The rule that covers the ring exactly once: not where a hole was left out.
    if (!sound_) return std::nullopt;
    TakeRing(outer);
    return FillTouchingRing(ringPoints_, ringIndices_);
  }

  bool Sound() const noexcept { return sound_; }

 private:
  struct Node {
    Vector2 p;
    int index, prev, next;
    bool alive;
  };

  Vector2 Pos(int n) const { return nodes_[static_cast<std::size_t>(n)].p; }
  int Next(int n) const { return nodes_[static_cast<std::size_t>(n)].next; }
  int Prev(int n) const { return nodes_[static_cast<std::size_t>(n)].prev; }
  Node& At(int n) { return nodes_[static_cast<std::size_t>(n)]; }
  bool Equal(int a, int b) const { return Vector2::ExactlyEqual(Pos(a), Pos(b)); }
  bool LocallyInside(int a, int b) const { return Maths2D::OpensToward(Pos(a), Pos(Prev(a)), Pos(Next(a)), Pos(b)); }
  // A bridge may end at a: its corner opens toward b (or, when alongEdge, b lies straight along
  // one of its edges) and is no spike or straight run.
  bool TakesBridge(int a, int b, bool alongEdge = false) const {
    if (Maths2D::Orient(Pos(Prev(a)), Pos(a), Pos(Next(a))) == 0) return false;
    if (LocallyInside(a, b)) return true;
    const auto along = [&](int e) {
      const Vector2 o = Pos(a), u = Pos(e), v = Pos(b);
      return Maths2D::Orient(o, u, v) == 0 &&
             (static_cast<double>(u.x) - o.x) * (static_cast<double>(v.x) - o.x) +
                     (static_cast<double>(u.y) - o.y) * (static_cast<double>(v.y) - o.y) > 0.0;
    };
    return alongEdge && (along(Prev(a)) || along(Next(a)));
  }

  void TakeRing(int outer) {
    ringPoints_.clear(), ringIndices_.clear();
    int p = outer;
    do {
      ringPoints_.push_back(Pos(p)), ringIndices_.push_back(At(p).index);
      p = Next(p);
    } while (p != outer);
  }

  std::optional<std::vector<int>> Fill(int outer) {
    tris_.reserve(3 * nodes_.size());
    IndexNodes();
    Clip(outer, 0);
    if (tris_.empty()) return std::nullopt;
    return std::move(tris_);
  }

  // The points as a ring, counter-clockwise or clockwise as asked, point i with index indexOf(i);
  // -1 when they enclose no area.
  template <class IndexOf>
  int LinkRing(std::span<const Vector2> points, bool counterClockwise, IndexOf indexOf) {
    const double area = TwiceRingArea(points);
    if (area == 0.0 || !std::isfinite(area)) return -1;
    const bool reverse = (area > 0.0) != counterClockwise;
    const int start = static_cast<int>(nodes_.size()), count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
      const int k = reverse ? count - 1 - i : i;
      nodes_.push_back({points[static_cast<std::size_t>(k)], indexOf(k), start + (i + count - 1) % count,
                        start + (i + 1) % count, true});
    }
    return start;
  }

  void InsertRing(int start) {
    int p = start;
    do {
      edges_->Insert(p, Pos(p), Pos(Next(p)));
      p = Next(p);
    } while (p != start);
  }

  void Remove(int n) {
    const int p = Prev(n), q = Next(n);
    At(p).next = q;
    At(q).prev = p;
    At(n).alive = false;
    if (edges_) edges_->Insert(p, Pos(p), Pos(q));
    if (indexed_) live_.Remove(n);
  }

  // Drops repeated points and points on the line through their neighbours from start round to
  // end; gives a node of what is left.
  int Filter(int start, int end = -1) {
    if (start < 0) return start;
    if (end < 0) end = start;
    int p = start;
    bool again = false;
    do {
      again = false;
      const int q = Next(p);
      if (Degenerate(p)) {
        const int before = Prev(p);
        Remove(p);
        p = end = before;
        if (p == Next(p)) break;
        again = true;
      } else {
        p = q;
      }
    } while (again || p != end);
    return end;
  }

  bool Degenerate(int n) const { return Equal(n, Next(n)) || Maths2D::Orient(Pos(Prev(n)), Pos(n), Pos(Next(n))) == 0; }

  // Drops n and its successor, and on round their neighbours, while they repeat a point or lie on
  // the line through theirs; gives a node of what is left.
  int Tidy(int n) {
    while (Next(n) != Prev(n)) {
      if (Degenerate(n)) {
        const int before = Prev(n);
        Remove(n);
        n = before;
      } else if (Degenerate(Next(n))) {
        Remove(Next(n));
      } else {
        break;
      }
    }
    return n;
  }

  // Joins the ring of b into the ring of a along a to b: a, b and on round b's ring, a copy of b,
  // a copy of a, and on round a's ring. Cuts a ring in two when both lie on it. Gives the copy of b.
  int Splice(int a, int b) {
    const int a2 = static_cast<int>(nodes_.size()), b2 = a2 + 1;
    const int an = Next(a), bp = Prev(b);
    nodes_.push_back({Pos(a), At(a).index, b2, an, true});
    nodes_.push_back({Pos(b), At(b).index, bp, a2, true});
    At(a).next = b;
    At(b).prev = a;
    At(an).prev = a2;
    At(bp).next = b2;
    return b2;
  }

  // The vertex of the outer ring that the hole's rightmost point m is joined to: a vertex at m
  // whose corner takes the hole in, else the nearest one that a ray from m toward +x shows.
  int BridgeTarget(int hole) {
    const Vector2 m = Pos(hole);
    const EdgeGrid& grid = *edges_;
    NewRound();
    const int row = grid.Row(m.y);
    for (const int n : grid.Cell(row, grid.Col(m.x))) {
      if (Fresh(n) && Vector2::ExactlyEqual(Pos(n), m) && LocallyInside(n, Prev(hole)) && LocallyInside(n, Next(hole))) {
        return n;
      }
    }

    double bestX = std::numeric_limits<double>::infinity();
    int target = -1;
    NewRound();
    for (int c = grid.Col(m.x); c < grid.Cols() && (target < 0 || c <= grid.Col(bestX) + 1); ++c) {
      for (const int n : grid.Cell(row, c)) {
        if (!Fresh(n)) continue;
        // The interior lies left of an upward edge: the ray meets it from inside.
        const Vector2 a = Pos(n), b = Pos(Next(n));
        if (!(a.y < b.y && a.y <= m.y && m.y <= b.y)) continue;
        const double x = a.x + (static_cast<double>(m.y) - a.y) * (static_cast<double>(b.x) - a.x) /
                                   (static_cast<double>(b.y) - a.y);
        if (x < m.x || x >= bestX) continue;
        bestX = x;
        target = a.x > b.x ? n : Next(n);
        if (x == m.x) return target;  // the hole touches this edge
      }
    }
    if (target < 0) return -1;

    // A vertex inside (m, hit, target) would hide the target: take the one nearest the ray's angle.
    const Vector2 hit{static_cast<float>(bestX), m.y}, t0 = Pos(target);
    const int r0 = grid.Row(std::min(m.y, t0.y)), r1 = grid.Row(std::max(m.y, t0.y));
    const int c0 = grid.Col(m.x), c1 = grid.Col(std::max<double>(bestX, t0.x));
    double bestTan = std::numeric_limits<double>::infinity();
    AnyNodeInCells(r0, r1, c0, c1, [&](int n) {
      const Vector2 p = Pos(n);
      if (p.x <= m.x || !Maths2D::InClosedTriangle(m, hit, t0, p) || !TakesBridge(n, hole)) return false;
      const double tan = std::fabs(static_cast<double>(p.y) - m.y) / (static_cast<double>(p.x) - m.x);
      if (tan < bestTan || (tan == bestTan && p.x < Pos(target).x)) target = n, bestTan = tan;
      return false;
    });
    return target;
  }

  // Starts a round of Fresh.
  void NewRound() {
    ++stamp_;
    stamps_.resize(nodes_.size(), 0);
  }
  // Whether node n is live and not yet met in this round; it is met from now on.
  bool Fresh(int n) {
    if (!At(n).alive || stamps_[static_cast<std::size_t>(n)] == stamp_) return false;
    stamps_[static_cast<std::size_t>(n)] = stamp_;
    return true;
  }
  // Calls visit(node) once for each live node in the edge grid's rows r0..r1 and columns c0..c1
  // until visit returns true; returns whether one did.
  template <class Visit>
  bool AnyNodeInCells(int r0, int r1, int c0, int c1, Visit&& visit) {
    NewRound();
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        for (const int n : edges_->Cell(r, c)) {
          if (Fresh(n) && visit(n)) return true;
        }
      }
    }
    return false;
  }

  // Of the copies of target's point left by earlier bridges, one whose corner opens toward the hole.
  int CopyFacing(int target, int hole) {
    if (target < 0 || TakesBridge(target, hole)) return target;
    const EdgeGrid& grid = *edges_;
    const Vector2 t = Pos(target);
    for (const bool alongEdge : {false, true}) {
      for (const int n : grid.Cell(grid.Row(t.y), grid.Col(t.x))) {
        if (At(n).alive && Vector2::ExactlyEqual(Pos(n), t) && TakesBridge(n, hole, alongEdge)) return n;
      }
    }
    return target;
  }

  // Bridges the hole into the outer ring; a hole that sees no edge of it is left out.
  int BridgeHole(int hole, int outer) {
    int target = CopyFacing(BridgeTarget(hole), hole);
    if (exactly_ && target >= 0 && BridgeBlocked(hole, target)) target = NearestOpenCorner(hole, outer);
    if (target < 0) {
      sound_ = false;
      return outer;
    }
    const int holeCopy = Splice(target, hole);
    // The new edges: the bridge, the hole, the bridge back and the copy of the target's edge.
    for (int p = target, end = Next(Next(holeCopy)); p != end; p = Next(p)) edges_->Insert(p, Pos(p), Pos(Next(p)));
    Filter(holeCopy, Next(holeCopy));
    return Filter(target, Next(target));
  }

  // Whether the bridge from the hole's point to target crosses or touches an edge of the ring
  // anywhere but at its two ends.
  bool BridgeBlocked(int hole, int target) {
    const Vector2 m = Pos(hole), t = Pos(target);
    const EdgeGrid& grid = *edges_;
    return AnyNodeInCells(grid.Row(std::min(m.y, t.y)), grid.Row(std::max(m.y, t.y)), grid.Col(std::min(m.x, t.x)),
                          grid.Col(std::max(m.x, t.x)), [&](int n) {
                            const Vector2 a = Pos(n), b = Pos(Next(n));
                            const bool aEnd = Vector2::ExactlyEqual(a, t) || Vector2::ExactlyEqual(a, m);
                            const bool bEnd = Vector2::ExactlyEqual(b, t) || Vector2::ExactlyEqual(b, m);
                            // An edge from an end of the bridge meets it only where it runs along it.
                            if (aEnd || bEnd) {
                              return (aEnd && !bEnd && Maths2D::OnSegment(m, t, b)) ||
                                     (bEnd && !aEnd && Maths2D::OnSegment(m, t, a));
                            }
                            return Maths2D::LineSegmentsIntersect(m, t, a, b) || Maths2D::OnSegment(m, t, a) ||
                                   Maths2D::OnSegment(m, t, b);
                          });
  }

  // Where the bridge the ray gives is blocked: the nearest vertex of the outer ring to the right
  // of the hole's point whose corner opens toward it and that it reaches unblocked; -1 when none.
  int NearestOpenCorner(int hole, int outer) {
    const Vector2 m = Pos(hole);
    candidates_.clear();
    int n = outer;
    do {
      const Vector2 p = Pos(n);
      if (p.x > m.x) {
        const double dx = static_cast<double>(p.x) - m.x, dy = static_cast<double>(p.y) - m.y;
        candidates_.push_back({dx * dx + dy * dy, n});
      }
      n = Next(n);
    } while (n != outer);
    std::sort(candidates_.begin(), candidates_.end());
    for (const auto& [distance, v] : candidates_) {
      if (LocallyInside(v, hole) && !BridgeBlocked(hole, v)) return v;
    }
    return -1;
  }

  void IndexNodes() {
    float extent = 0.0f;
    for (const Node& node : nodes_) extent = std::max({extent, std::fabs(node.p.x), std::fabs(node.p.y)});
    margin_ = 1e-6f * extent + FLT_MIN;
    live_.Index(nodes_.size(), [&](int n) { return Pos(n); }, [&](int n) { return At(n).alive; });
    indexed_ = true;
  }

  // Convex, with no vertex that is not convex in the triangle (nor any strictly inside), and no
  // other pass of the ring through one of its corners running into it.
  bool IsEar(int ear) {
    const int a = Prev(ear), c = Next(ear);
    const Vector2 pa = Pos(a), pb = Pos(ear), pc = Pos(c);
    if (Maths2D::Orient(pa, pb, pc) <= 0) return false;
    // Still blocked by the point that blocked it last, with the same neighbours all round.
    blocked_.resize(nodes_.size(), Blocked{});
    Blocked& last = blocked_[static_cast<std::size_t>(ear)];
    if (last.by >= 0 && last.prev == a && last.next == c && At(last.by).alive && Prev(last.by) == last.byPrev &&
        Next(last.by) == last.byNext) {
      return false;
    }
    const auto isCorner = [&](Vector2 p) {
      return Vector2::ExactlyEqual(p, pa) || Vector2::ExactlyEqual(p, pb) || Vector2::ExactlyEqual(p, pc);
    };
    // Only points within the triangle, up to rounding far below the margin, can block it.
    const LiveNodes::Box box = Maths2D::GrownBox(pa, pb, pc, margin_);
    const float minX = box[0], minY = box[1], maxX = box[2], maxY = box[3];
    // The triangle turns left: its closed inside is where no side of it is to the right, and
    // strictly inside where each is to the left.
    const auto inside = [&](Vector2 p, bool& strictly) {
      const int ab = Maths2D::Orient(pa, pb, p);
      if (ab < 0) return false;
      const int bc = Maths2D::Orient(pb, pc, p);
      if (bc < 0) return false;
      const int ca = Maths2D::Orient(pc, pa, p);
      strictly = ab > 0 && bc > 0 && ca > 0;
      return ca >= 0;
    };
    const auto test = [&](int n) {
      if (n == a || n == ear || n == c) return false;
      const Vector2 p = Pos(n);
      if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;
      bool strictly = false;
      if (!isCorner(p)) {
        if (!inside(p, strictly)) return false;
        if (Maths2D::Orient(Pos(Prev(n)), p, Pos(Next(n))) <= 0) return true;
        // A convex vertex strictly inside comes only where rings cross; it blocks too.
        return strictly;
      }
      for (const int q : {Prev(n), Next(n)}) {
        const Vector2 pq = Pos(q);
        if (!isCorner(pq) && inside(pq, strictly)) return true;
        if (Vector2::ExactlyEqual(p, pb) && Maths2D::LineSegmentsIntersect(p, pq, pa, pc)) return true;
      }
      return false;
    };
    const auto blocks = [&](int n) {
      if (!test(n)) return false;
      last = {a, c, n, Prev(n), Next(n)};
      return true;
    };
    return !live_.AnyNear(box, pa, pb, pc, margin_, kBoxCells, blocks);
  }

  void Emit(int a, int b, int c) {
    tris_.insert(tris_.end(), {At(c).index, At(b).index, At(a).index});
  }

  // Clips ears round the ring; when a full round finds none, filters the ring, then cuts off
  // local self-crossings, then splits it.
  void Clip(int ear, int pass) {
    if (ear < 0) return;
    int stop = ear;
    while (Prev(ear) != Next(ear)) {
      const int a = Prev(ear), c = Next(ear);
      if (IsEar(ear)) {
        Emit(a, ear, c);
        Remove(ear);
        // A spike or a repeated point left by the cut would pass as an ear outside the ring.
        ear = stop = Next(Next(Tidy(a)));
        continue;
      }
      ear = c;
      if (ear != stop) continue;
      if (pass == 0) {
        Clip(Filter(ear), 1);
      } else if (pass == 1) {
        Clip(CureLocalCrossings(Filter(ear)), 2);
      } else {
        Split(ear);
      }
      return;
    }
  }

  // Whether the segments p1 q1 and p2 q2 cross or touch.
  static bool Meet(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) noexcept {
    return Maths2D::LineSegmentsIntersect(p1, q1, p2, q2) || Maths2D::OnSegment(p1, q1, p2) ||
           Maths2D::OnSegment(p1, q1, q2) || Maths2D::OnSegment(p2, q2, p1) || Maths2D::OnSegment(p2, q2, q1);
  }

  // Where a, p, p's successor and b run so that a p crosses the next edge but one, the small
  // triangle a p b is cut off.
  int CureLocalCrossings(int start) {
    if (start < 0) return start;
    int p = start;
    do {
      const int a = Prev(p), q = Next(p), b = Next(q);
      if (!Equal(a, b) && Meet(Pos(a), Pos(p), Pos(q), Pos(b)) && LocallyInside(a, b) && LocallyInside(b, a)) {
        sound_ = false;
        Emit(a, p, b);
        Remove(p);
        Remove(q);
        p = start = b;
      }
      p = Next(p);
    } while (p != start && Prev(p) != Next(p));
    return Filter(p);
  }

  bool CrossesRing(int a, int b) const {
    const int ia = nodes_[static_cast<std::size_t>(a)].index, ib = nodes_[static_cast<std::size_t>(b)].index;
    int p = a;
    do {
      const int q = Next(p);
      const int ip = nodes_[static_cast<std::size_t>(p)].index, iq = nodes_[static_cast<std::size_t>(q)].index;
      if (ip != ia && iq != ia && ip != ib && iq != ib && Meet(Pos(p), Pos(q), Pos(a), Pos(b))) return true;
      p = q;
    } while (p != a);
    return false;
  }

  bool MiddleInside(int a, int b) const {
    const double mx = (static_cast<double>(Pos(a).x) + Pos(b).x) / 2, my = (static_cast<double>(Pos(a).y) + Pos(b).y) / 2;
    bool inside = false;
    int p = a;
    do {
      const Vector2 u = Pos(p), v = Pos(Next(p));
      if ((u.y > my) != (v.y > my) &&
          mx < (static_cast<double>(v.x) - u.x) * (my - u.y) / (static_cast<double>(v.y) - u.y) + u.x) {
        inside = !inside;
      }
      p = Next(p);
    } while (p != a);
    return inside;
  }

  bool IsValidDiagonal(int a, int b) const {
    const int ib = nodes_[static_cast<std::size_t>(b)].index;
    return nodes_[static_cast<std::size_t>(a)].index != ib && nodes_[static_cast<std::size_t>(Next(a))].index != ib &&
           nodes_[static_cast<std::size_t>(Prev(a))].index != ib && !Equal(a, b) && LocallyInside(a, b) &&
           LocallyInside(b, a) && !CrossesRing(a, b) && MiddleInside(a, b);
  }

  void Split(int start) {
    int a = start;
    do {
      for (int b = Next(Next(a)); b != Prev(a); b = Next(b)) {
        if (!IsValidDiagonal(a, b)) continue;
        indexed_ = false;  // indexed again below with the two new nodes
        int c = Splice(a, b);
        a = Filter(a, Next(a));
        c = Filter(c, Next(c));
        IndexNodes();
        Clip(a, 0);
        Clip(c, 0);
        return;
      }
      a = Next(a);
    } while (a != start);
    sound_ = false;  // the ring is left unfilled
  }

  std::vector<Node> nodes_;
  // Per node, what blocked it from being an ear when it was last tested: the neighbours it had, the
  // blocking node and that node's neighbours.
  struct Blocked {
    int prev = -1, next = -1, by = -1, byPrev = -1, byNext = -1;
  };
  std::vector<Blocked> blocked_;
  std::vector<int> tris_;
  // No crossing was cut off, no hole left out and no ring left unfilled: the ears, all wound with
  // the ring, then cover it exactly once.
  bool sound_ = true;
  bool exactly_ = false;
  EdgeGrid edgeGrid_;
  EdgeGrid* edges_ = nullptr;  // the edge grid while holes are bridged
  std::vector<int> stamps_, holes_;
  std::vector<std::pair<double, int>> candidates_;
  int stamp_ = 0;
  std::vector<Vector2> ringPoints_;
  std::vector<int> ringIndices_;
  LiveNodes live_;
  bool indexed_ = false;  // whether live_ holds the nodes
  float margin_ = 0.0f;
};

// This thread's filler, emptied.
Filler& KeptFiller() {
  thread_local Filler filler;
  filler.Reset();
  return filler;
}

}  // namespace

OutlineFill FillOutline(const Polygon& polygon) {
  Filler& filler = KeptFiller();
  auto triangles = filler.Run(polygon, false);
  return {std::move(triangles), filler.Sound()};
}

std::optional<std::vector<int>> FillOutlineExactly(const Polygon& polygon) {
  auto triangles = KeptFiller().Run(polygon, true);
  if (triangles && triangles->empty()) return std::nullopt;
  return triangles;
}

}  // namespace Velmor::Geometry
