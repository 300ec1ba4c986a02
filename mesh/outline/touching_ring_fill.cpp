#include "mesh/outline/touching_ring_fill.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/triangulation_grid.hpp"

namespace Velmor::Geometry {

namespace {

using eng::Vector2;

// Whether the segment s t meets the inside of the counter-clockwise triangle a b c: no edge line
// of the triangle and not the segment's own line keeps them apart.
bool EntersTriangle(Vector2 s, Vector2 t, Vector2 a, Vector2 b, Vector2 c) {
  const auto apart = [&](Vector2 u, Vector2 v) { return Maths2D::Orient(u, v, s) <= 0 && Maths2D::Orient(u, v, t) <= 0; };
  if (apart(a, b) || apart(b, c) || apart(c, a)) return false;
  const int ca = Maths2D::Orient(s, t, a), cb = Maths2D::Orient(s, t, b), cc = Maths2D::Orient(s, t, c);
  return !((ca >= 0 && cb >= 0 && cc >= 0) || (ca <= 0 && cb <= 0 && cc <= 0));
}

// Whether the direction from o toward d comes before the one toward e going counter-clockwise from +x.
bool TurnsBefore(Vector2 o, Vector2 d, Vector2 e) {
  const bool dLower = d.y < o.y || (d.y == o.y && d.x < o.x), eLower = e.y < o.y || (e.y == o.y && e.x < o.x);
  if (dLower != eLower) return eLower;
  return Maths2D::Orient(o, d, e) > 0;
}

// Its storage is kept from one ring to the next, so that small rings cost few allocations.
class TouchingRing {
 public:
  void Start(std::span<const Vector2> points, std::span<const int> indices) {
    points_ = points, indices_ = indices, n_ = static_cast<int>(points.size());
    next_.resize(points.size()), prev_.resize(points.size());
    for (int i = 0; i < n_; ++i) next_[i] = (i + 1) % n_, prev_[i] = (i + n_ - 1) % n_;
    alive_.assign(points.size(), 1);
    entered_.assign(points.size(), Entered{});
    float extent = 0.0f;
    for (const Vector2 p : points) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    margin_ = 1e-6f * extent;
    nodes_.Build(points);
    // A point repeated by its successor goes.
    for (int i = 0; i < n_; ++i) {
      if (next_[i] != i && Vector2::ExactlyEqual(points[i], points[next_[i]])) Unlink(i);
    }
    // Nodes sharing a point, side by side.
    std::vector<int>& order = order_;
    order.clear();
    for (int i = 0; i < n_; ++i) {
      if (alive_[i]) order.push_back(i);
    }
    const auto before = [&](int i, int j) {
      return points[i].x < points[j].x || (points[i].x == points[j].x && points[i].y < points[j].y);
    };
    std::stable_sort(order.begin(), order.end(), before);
    unsettled_.assign(points.size(), 0);
    for (std::size_t k = 0; k < order.size();) {
      std::size_t end = k + 1;
      while (end < order.size() && Vector2::ExactlyEqual(points[order[end]], points[order[k]])) ++end;
      if (end - k > 1) Repair(std::span<const int>(order).subspan(k, end - k));
      k = end;
    }
  }

  std::optional<std::vector<int>> Fill() {
    std::vector<int> tris;
    tris.reserve(3 * static_cast<std::size_t>(std::max(0, n_ - 2)));
    std::vector<char>& seen = seen_;
    seen.assign(points_.size(), 0);
    for (int start = 0; start < n_; ++start) {
      if (!alive_[start] || seen[start]) continue;
      int count = 0;
      for (int p = start; !seen[p]; p = next_[p]) seen[p] = 1, ++count;
      if (!FillLoop(start, count, tris)) return std::nullopt;
    }
    return tris;
  }

 private:
  void Unlink(int v) {
    next_[prev_[v]] = next_[v], prev_[next_[v]] = prev_[v];
    alive_[v] = 0;
    nodes_.Remove(v);
  }

  // Where the ring passes one point more than once, joins each pass's way out to the first way in
  // that follows it counter-clockwise, so that the corners the passes leave inside do not overlap.
  // The ring may fall into several loops.
  void Repair(std::span<const int> group) {
    std::vector<Way>& ways = ways_;
    ways.clear();
    const Vector2 at = points_[group[0]];
    for (const int v : group) {
      const Vector2 q = points_[prev_[v]], r = points_[next_[v]];
      ways.push_back({q, v, true});
      ways.push_back({r, v, false});
    }
    // Counter-clockwise. Ways along one direction are ordered so that ways out and in take turns
    // (a bridge's way there and back, or edges two holes share); where that cannot be, the ring
    // is left as it is.
    const auto sameDirection = [at](const Way& u, const Way& w) {
      return !TurnsBefore(at, u.to, w.to) && !TurnsBefore(at, w.to, u.to);
    };
    std::stable_sort(ways.begin(), ways.end(), [at](const Way& u, const Way& w) { return TurnsBefore(at, u.to, w.to); });
    std::vector<std::size_t>& groupStart = groupStart_;
    groupStart.clear();
    for (std::size_t k = 0; k < ways.size(); ++k) {
      if (k == 0 || !sameDirection(ways[k - 1], ways[k])) groupStart.push_back(k);
    }
    const std::size_t groups = groupStart.size();
    const auto groupEnd = [&](std::size_t g) { return g + 1 < groups ? groupStart[g + 1] : ways.size(); };
    // Start after a lone way, whose kind fixes the next; else try both kinds.
    std::size_t startGroup = 0;
    for (std::size_t g = 0; g < groups; ++g) {
      if (groupEnd(g) - groupStart[g] == 1) {
        startGroup = g;
        break;
      }
    }
    std::vector<Way>& arranged = arranged_;
    const auto arrange = [&](bool firstIn) {
      arranged.clear();
      bool need = firstIn;
      for (std::size_t step = 0; step < groups; ++step) {
        const std::size_t g = (startGroup + step) % groups;
        std::vector<Way>& in = in_;
        std::vector<Way>& out = out_;
        in.clear(), out.clear();
        for (std::size_t k = groupStart[g]; k < groupEnd(g); ++k) (ways[k].in ? in : out).push_back(ways[k]);
        std::vector<Way>& first = need ? in : out;
        std::vector<Way>& second = need ? out : in;
        if (first.size() != second.size() && first.size() != second.size() + 1) return false;
        for (std::size_t k = 0; k < first.size(); ++k) {
          arranged.push_back(first[k]);
          if (k < second.size()) arranged.push_back(second[k]);
        }
        need = !arranged.back().in;
      }
      return arranged.front().in != arranged.back().in;
    };
    const bool lone = groupEnd(startGroup) - groupStart[startGroup] == 1;
    if (lone) {
      if (!arrange(ways[groupStart[startGroup]].in)) return Unsettle(group);
    } else {
      // Every way runs along another: of the two turns, the one whose corners cover less (the
      // ring's own winding there is then not below zero), and of equals the one with fewer
      // corners of no width.
      const auto measure = [&](double& angle, int& empty) {
        angle = 0.0, empty = 0;
        const std::size_t first = arranged[0].in ? 1 : 0;
        for (std::size_t k = first; k < arranged.size(); k += 2) {
          const Way& out = arranged[k];
          const Way& in = arranged[(k + 1) % arranged.size()];
          if (sameDirection(out, in)) {
            ++empty;
            continue;
          }
          const auto angleOf = [at](const Way& w) {
            return std::atan2(static_cast<double>(w.to.y) - at.y, static_cast<double>(w.to.x) - at.x);
          };
          double turn = angleOf(in) - angleOf(out);
          if (turn <= 0.0) turn += 2.0 * 3.14159265358979323846;
          angle += turn;
        }
      };
      double angleIn = 0.0, angleOut = 0.0;
      int emptyIn = 0, emptyOut = 0;
      const bool inFirst = arrange(true);
      std::vector<Way>& byIn = byIn_;
      byIn = arranged;
      if (inFirst) measure(angleIn, emptyIn);
      const bool outFirst = arrange(false);
      if (outFirst) measure(angleOut, emptyOut);
      if (!inFirst && !outFirst) return Unsettle(group);
      const bool takeIn = inFirst && (!outFirst || angleIn < angleOut - 1e-9 ||
                                      (std::fabs(angleIn - angleOut) <= 1e-9 && emptyIn <= emptyOut));
      if (takeIn) arranged = byIn;
    }
    ways = arranged;
    const std::size_t first = ways[0].in ? 1 : 0;
    std::vector<int>& outs = outs_;
    std::vector<int>& ins = ins_;
    std::vector<int>& successors = successors_;
    outs.clear(), ins.clear(), successors.clear();
    for (std::size_t k = first; k < ways.size(); k += 2) {
      outs.push_back(ways[k].node), ins.push_back(ways[(k + 1) % ways.size()].node);
    }
    // The node of the way in takes the successor of the way out.
    for (const int v : outs) successors.push_back(next_[v]);
    for (std::size_t k = 0; k < outs.size(); ++k) next_[ins[k]] = successors[k], prev_[successors[k]] = ins[k];
  }

  void Unsettle(std::span<const int> group) {
    for (const int v : group) unsettled_[v] = 1;
  }

  bool FillLoop(int v, int count, std::vector<int>& tris) {
    int stop = v;
    while (count > 2) {
      const int a = prev_[v], b = next_[v];
      const int turn = Maths2D::Orient(points_[a], points_[v], points_[b]);
      if (turn == 0 || (turn > 0 && IsEar(a, v, b))) {
        // A straight or doubled-back corner goes without a triangle.
        if (turn > 0) tris.insert(tris.end(), {indices_[b], indices_[v], indices_[a]});
        Unlink(v);
        --count;
        v = stop = a;
        continue;
      }
      v = b;
      if (v == stop) return false;
    }
    for (int k = 0; k < count; ++k, v = next_[v]) nodes_.Remove(v);
    return true;
  }

  // Whether no edge of the ring but the ear's own enters the triangle a v b. An edge that does
  // has an end in the triangle: the ring does not cross itself, and an edge through a corner only
  // touches it from outside.
  bool IsEar(int a, int v, int b) {
    // Still entered by the edge that entered it last, with the same neighbours.
    Entered& last = entered_[v];
    if (last.a == a && last.b == b && alive_[last.from] && next_[last.from] == last.to) return false;
    const Vector2 pa = points_[a], pv = points_[v], pb = points_[b];
    const float minX = std::min({pa.x, pv.x, pb.x}) - margin_, maxX = std::max({pa.x, pv.x, pb.x}) + margin_;
    const float minY = std::min({pa.y, pv.y, pb.y}) - margin_, maxY = std::max({pa.y, pv.y, pb.y}) + margin_;
    const auto inBox = [&](Vector2 p) { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; };
    // Each edge from its first end; from its second only where the first lies outside the box.
    const bool entered = nodes_.AnyInBox(minX, minY, maxX, maxY, [&](int p) {
      const int q = next_[p], o = prev_[p];
      if (p != a && p != v && EntersTriangle(points_[p], points_[q], pa, pv, pb)) return last = {a, b, p, q}, true;
      if (p != v && p != b && !inBox(points_[o]) && EntersTriangle(points_[o], points_[p], pa, pv, pb)) {
        return last = {a, b, o, p}, true;
      }
      return false;
    });
    if (entered) return false;
    // The inside, free of edges, is wound as its corners say, unless the ring passes a corner more
    // than once in a way Repair could not sort out: there the winding decides.
    if (!unsettled_[a] && !unsettled_[v] && !unsettled_[b]) return true;
    return WindingAt((static_cast<double>(pa.x) + pv.x + pb.x) / 3.0, (static_cast<double>(pa.y) + pv.y + pb.y) / 3.0, v) == 1;
  }

  // The winding number of the ring left (through node start) round (x, y).
  int WindingAt(double x, double y, int start) const {
    int winding = 0, p = start;
    do {
      const Vector2 u = points_[p], w = points_[next_[p]];
      const double side = (static_cast<double>(w.x) - u.x) * (y - u.y) - (static_cast<double>(w.y) - u.y) * (x - u.x);
      if (u.y <= y && w.y > y && side > 0.0) ++winding;
      if (u.y > y && w.y <= y && side < 0.0) --winding;
      p = next_[p];
    } while (p != start);
    return winding;
  }

  struct Way {
    Vector2 to;
    int node;
    bool in;  // toward the node's predecessor
  };

  std::span<const Vector2> points_;
  std::span<const int> indices_;
  int n_ = 0;
  std::vector<int> next_, prev_;
  std::vector<char> unsettled_;  // per node: its point is passed more than once and not repaired
  std::vector<char> alive_;
  // Per node, the edge from..to that last entered its ear between a and b.
  struct Entered {
    int a = -1, b = -1, from = 0, to = -1;
  };
  std::vector<Entered> entered_;
  TriangulationGrid nodes_;  // the nodes left
  float margin_ = 0.0f;
  // Scratch of the constructor, Fill and Repair.
  std::vector<int> order_, outs_, ins_, successors_;
  std::vector<char> seen_;
  std::vector<Way> ways_, arranged_, byIn_, in_, out_;
  std::vector<std::size_t> groupStart_;
};

}  // namespace

std::optional<std::vector<int>> FillTouchingRing(std::span<const eng::Vector2> points, std::span<const int> indices) {
  const double area = TwiceRingArea(points);
  if (points.size() < 3 || !(area > 0.0) || !std::isfinite(area)) return std::nullopt;
  // Storage for more points than this is not kept for later rings.
  constexpr std::size_t kKeptPoints = std::size_t{1} << 16;
  thread_local TouchingRing ring;
  ring.Start(points, indices);
  auto tris = ring.Fill();
  if (points.size() > kKeptPoints) ring = TouchingRing();
  return tris;
}

namespace {

// A ring under construction: points with their polygon indices, linked.
class Bridging {
 public:
  explicit Bridging(const Polygon& polygon) : polygon_(polygon) {}

  bool Run() {
    const int hull = polygon_.numHullPoints();
    if (hull < 3) return false;
    // Every point, two copies per hole and a node on an edge per hole at most.
    const auto most = static_cast<std::size_t>(polygon_.numPoints() + 3 * polygon_.numHoles());
    at_.reserve(most), index_.reserve(most), next_.reserve(most), prev_.reserve(most);
    for (int i = 0; i < hull; ++i) Add(i, i == 0 ? -1 : i - 1);
    // Largest x first, so that a bridge to the right meets only what is bridged already.
    std::vector<std::pair<float, int>> holes;
    for (int h = 0; h < polygon_.numHoles(); ++h) {
      if (polygon_.numPointsPerHole()[h] < 3) return false;
      float maxX = -std::numeric_limits<float>::infinity();
      for (int k = 0; k < polygon_.numPointsPerHole()[h]; ++k) maxX = std::max(maxX, polygon_.GetHolePoint(k, h).x);
      holes.push_back({maxX, h});
    }
    std::stable_sort(holes.begin(), holes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [maxX, h] : holes) {
      if (!Bridge(h)) return false;
    }
    return true;
  }

  // The ring in order from its first node.
  void Ring(std::vector<eng::Vector2>& points, std::vector<int>& indices) const {
    points.reserve(points.size() + at_.size()), indices.reserve(indices.size() + at_.size());
    int v = 0;
    do {
      points.push_back(at_[v]), indices.push_back(index_[v]);
      v = next_[v];
    } while (v != 0);
  }

 private:
  int Add(int index, int after) {
    const int v = static_cast<int>(at_.size());
    at_.push_back(polygon_.points()[index]);
    index_.push_back(index);
    if (after < 0) {
      next_.push_back(v), prev_.push_back(v);
    } else {
      next_.push_back(next_[after]), prev_.push_back(after);
      prev_[next_[after]] = v, next_[after] = v;
    }
    return v;
  }

  // The nodes, in order, whose edge to their successor meets the box of hole h: only they can
  // hold one of its points, at their point or on their edge. Every node when the box is not finite.
  void NearHole(int h) {
    near_.clear();
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    bool finite = true;
    for (int k = 0; k < polygon_.numPointsPerHole()[h]; ++k) {
      const eng::Vector2 p = polygon_.GetHolePoint(k, h);
      finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
      minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    for (std::size_t v = 0; v < at_.size(); ++v) {
      const eng::Vector2 a = at_[v], b = at_[next_[v]];
      if (!finite || (std::max(a.x, b.x) >= minX && std::min(a.x, b.x) <= maxX && std::max(a.y, b.y) >= minY &&
                      std::min(a.y, b.y) <= maxY)) {
        near_.push_back(static_cast<int>(v));
      }
    }
  }

  // The ring node at p, or a new one on the edge through p; -1 when p is off the ring. p is a
  // point of the hole NearHole was last given.
  int NodeAt(eng::Vector2 p, int index) {
    for (const int v : near_) {
      if (eng::Vector2::ExactlyEqual(at_[v], p)) return v;
    }
    for (const int v : near_) {
      if (Maths2D::OnSegment(at_[v], at_[next_[v]], p)) return Add(index, v);
    }
    return -1;
  }

  // Whether the segment m v crosses or touches an edge of the ring anywhere but at v.
  bool Blocked(eng::Vector2 m, int target) const {
    const eng::Vector2 t = at_[target];
    for (std::size_t u = 0; u < at_.size(); ++u) {
      const eng::Vector2 a = at_[u], b = at_[next_[u]];
      const bool atA = eng::Vector2::ExactlyEqual(a, t), atB = eng::Vector2::ExactlyEqual(b, t);
      if (atA && atB) continue;
      if (atA || atB) {
        // An edge from the target along the bridge.
        if (Maths2D::OnSegment(m, t, atA ? b : a)) return true;
        continue;
      }
      if (Maths2D::LineSegmentsIntersect(m, t, a, b) || Maths2D::OnSegment(m, t, a) || Maths2D::OnSegment(m, t, b)) return true;
    }
    return false;
  }

  // Splices hole h in after node v, from its point k round to k again, then a copy of v.
  void Splice(int h, int k, int v) {
    const int count = polygon_.numPointsPerHole()[h];
    int last = v;
    for (int i = k; i <= k + count; ++i) last = Add(polygon_.IndexOfPointInHole(i % count, h), last);
    Add(index_[v], last);
  }

  bool Bridge(int h) {
    const int count = polygon_.numPointsPerHole()[h];
    NearHole(h);
    for (int k = 0; k < count; ++k) {
      const int v = NodeAt(polygon_.GetHolePoint(k, h), polygon_.IndexOfPointInHole(k, h));
      if (v >= 0) return Splice(h, k, v), true;
    }
    int k = 0;
    for (int i = 1; i < count; ++i) {
      if (polygon_.GetHolePoint(i, h).x > polygon_.GetHolePoint(k, h).x) k = i;
    }
    const eng::Vector2 m = polygon_.GetHolePoint(k, h);
    // The nearest corner to the right that it sees and whose corner opens toward it.
    std::vector<std::pair<double, int>> candidates;
    for (std::size_t v = 0; v < at_.size(); ++v) {
      if (at_[v].x <= m.x) continue;
      const double dx = static_cast<double>(at_[v].x) - m.x, dy = static_cast<double>(at_[v].y) - m.y;
      candidates.push_back({dx * dx + dy * dy, static_cast<int>(v)});
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [distance, v] : candidates) {
      if (Maths2D::OpensToward(at_[v], at_[prev_[v]], at_[next_[v]], m) && !Blocked(m, v)) return Splice(h, k, v), true;
    }
    return false;
  }

  const Polygon& polygon_;
  std::vector<eng::Vector2> at_;
  std::vector<int> index_, next_, prev_;
  std::vector<int> near_;  // see NearHole
};

}  // namespace

std::optional<std::vector<int>> FillTouchingPolygon(const Polygon& polygon) {
  Bridging bridging(polygon);
  if (!bridging.Run()) return std::nullopt;
  std::vector<eng::Vector2> points;
  std::vector<int> indices;
  bridging.Ring(points, indices);
  return FillTouchingRing(points, indices);
}

}  // namespace Velmor::Geometry
