#include "mesh/outline/touching_ring_fill.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/live_nodes.hpp"

namespace Velmor::Geometry {

namespace {

using eng::Vector2;

// The sides of a counter-clockwise triangle a b c that a point lies on: Orient against a b, b c
// and c a.
using Sides = std::array<signed char, 3>;
Sides SidesOf(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return {static_cast<signed char>(Maths2D::Orient(a, b, p)), static_cast<signed char>(Maths2D::Orient(b, c, p)),
          static_cast<signed char>(Maths2D::Orient(c, a, p))};
}

// Whether the segment s t (with the sides of its ends) meets the inside of the counter-clockwise
// triangle a b c: no edge line of the triangle and not the segment's own line keeps them apart.
bool EntersTriangle(Vector2 s, const Sides& ss, Vector2 t, const Sides& ts, Vector2 a, Vector2 b, Vector2 c) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (ss[k] <= 0 && ts[k] <= 0) return false;
  }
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
    at_.assign(points.begin(), points.end()), index_.assign(indices.begin(), indices.end());
    n_ = static_cast<int>(points.size());
    next_.resize(points.size()), prev_.resize(points.size());
    for (int i = 0; i < n_; ++i) next_[i] = (i + 1) % n_, prev_[i] = (i + n_ - 1) % n_;
    alive_.assign(points.size(), 1);
    float extent = 0.0f;
    for (const Vector2 p : points) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    margin_ = 1e-6f * extent;
    // A point repeated by its successor goes.
    for (int i = 0; i < n_; ++i) {
      if (next_[i] != i && Vector2::ExactlyEqual(at_[i], at_[next_[i]])) Drop(i);
    }
    IndexNodes();
    if (SplitAtTouches()) IndexNodes();
    entered_.assign(at_.size(), Entered{});
    sides_.resize(at_.size()), sidesAt_.assign(at_.size(), 0), sidesStamp_ = 0;
    // Nodes sharing a point, side by side.
    std::vector<int>& order = order_;
    order.clear();
    for (int i = 0; i < n_; ++i) {
      if (alive_[i]) order.push_back(i);
    }
    const auto before = [&](int i, int j) {
      return at_[i].x < at_[j].x || (at_[i].x == at_[j].x && (at_[i].y < at_[j].y || (at_[i].y == at_[j].y && i < j)));
    };
    std::sort(order.begin(), order.end(), before);
    unsettled_.assign(at_.size(), 0);
    for (std::size_t k = 0; k < order.size();) {
      std::size_t end = k + 1;
      while (end < order.size() && Vector2::ExactlyEqual(at_[order[end]], at_[order[k]])) ++end;
      if (end - k > 1) Repair(std::span<const int>(order).subspan(k, end - k));
      k = end;
    }
  }

  std::optional<std::vector<int>> Fill() {
    std::vector<int> tris;
    tris.reserve(3 * static_cast<std::size_t>(std::max(0, n_ - 2)));
    std::vector<char>& seen = seen_;
    seen.assign(at_.size(), 0);
    for (int start = 0; start < n_; ++start) {
      if (!alive_[start] || seen[start]) continue;
      int count = 0;
      for (int p = start; !seen[p]; p = next_[p]) seen[p] = 1, ++count;
      if (!FillLoop(start, count, tris)) return std::nullopt;
    }
    return tris;
  }

 private:
  void Drop(int v) {
    next_[prev_[v]] = next_[v], prev_[next_[v]] = prev_[v];
    alive_[v] = 0;
  }
  void Unlink(int v) {
    Drop(v);
    live_.Remove(v);
  }

  void IndexNodes() {
    live_.Index(at_.size(), [&](int i) { return at_[i]; }, [&](int i) { return alive_[i] != 0; });
  }

  // Where a node's point lies inside an edge of another pass, the edge gets a node there, so that
  // the passes share it as a point; whether any did.
  bool SplitAtTouches() {
    constexpr long kFewCells = 4;
    splits_.clear();
    for (int e = 0; e < n_; ++e) {
      if (!alive_[e]) continue;
      const Vector2 u = at_[e], w = at_[next_[e]];
      const LiveNodes::Box box{std::min(u.x, w.x), std::min(u.y, w.y), std::max(u.x, w.x), std::max(u.y, w.y)};
      const float minX = box[0], minY = box[1], maxX = box[2], maxY = box[3];
      const auto inside = [&](int i) {
        const Vector2 p = at_[i];
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;
        if (!Vector2::ExactlyEqual(p, u) && !Vector2::ExactlyEqual(p, w) && Maths2D::Orient(u, w, p) == 0) {
          const double along = std::fabs(static_cast<double>(p.x) - u.x) + std::fabs(static_cast<double>(p.y) - u.y);
          splits_.push_back({e, along, i});
        }
        return false;
      };
      // A short edge: the cells of its box; a long one: the cells along it.
      live_.AnyNear(box, u, w, w, margin_, kFewCells, inside);
    }
    // Along each edge from its first end; one node per point.
    std::sort(splits_.begin(), splits_.end(), [](const Split& s, const Split& t) {
      return s.from != t.from ? s.from < t.from : s.along != t.along ? s.along < t.along : s.point < t.point;
    });
    for (std::size_t k = 0; k < splits_.size(); ++k) {
      const Split& split = splits_[k];
      const bool sameEdge = k > 0 && splits_[k - 1].from == split.from;
      if (sameEdge && splits_[k - 1].along == split.along) continue;
      const int after = sameEdge ? n_ - 1 : split.from;
      const int v = n_++;
      at_.push_back(at_[split.point]), index_.push_back(index_[split.point]);
      next_.push_back(next_[after]), prev_.push_back(after), alive_.push_back(1);
      prev_[next_[after]] = v, next_[after] = v;
    }
    return !splits_.empty();
  }

  // Where the ring passes one point more than once, joins each pass's way out to the first way in
  // that follows it counter-clockwise, so that the corners the passes leave inside do not overlap.
  // The ring may fall into several loops.
  void Repair(std::span<const int> group) {
    std::vector<Way>& ways = ways_;
    ways.clear();
    const Vector2 at = at_[group[0]];
    for (const int v : group) {
      const Vector2 q = at_[prev_[v]], r = at_[next_[v]];
      ways.push_back({q, v, true});
      ways.push_back({r, v, false});
    }
    // Counter-clockwise. Ways along one direction are ordered so that ways out and in take turns
    // (a bridge's way there and back, or edges two holes share); where that cannot be, the ring
    // is left as it is.
    const auto sameDirection = [at](const Way& u, const Way& w) {
      return !TurnsBefore(at, u.to, w.to) && !TurnsBefore(at, w.to, u.to);
    };
    // Ways along one direction keep their order: by node (the group's order), a node's way in first.
    std::sort(ways.begin(), ways.end(), [at](const Way& u, const Way& w) {
      if (TurnsBefore(at, u.to, w.to)) return true;
      if (TurnsBefore(at, w.to, u.to)) return false;
      return u.node < w.node || (u.node == w.node && u.in && !w.in);
    });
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
      const int turn = Maths2D::Orient(at_[a], at_[v], at_[b]);
      if (turn == 0 || (turn > 0 && IsEar(a, v, b))) {
        // A straight or doubled-back corner goes without a triangle.
        if (turn > 0) tris.insert(tris.end(), {index_[b], index_[v], index_[a]});
        Unlink(v);
        --count;
        v = stop = a;
        continue;
      }
      v = b;
      if (v == stop) return false;
    }
    // The two nodes left of the loop go.
    for (int k = 0; k < count; ++k, v = next_[v]) {
      alive_[v] = 0;
      live_.Remove(v);
    }
    return true;
  }

  // Whether no edge of the ring but the ear's own enters the triangle a v b. An edge that does
  // has an end in the triangle: the ring does not cross itself, and an edge through a corner only
  // touches it from outside.
  bool IsEar(int a, int v, int b) {
    // Still entered by the edge that entered it last, with the same neighbours.
    Entered& last = entered_[v];
    if (last.a == a && last.b == b && alive_[last.from] && next_[last.from] == last.to) return false;
    const Vector2 pa = at_[a], pv = at_[v], pb = at_[b];
    const LiveNodes::Box box = Maths2D::GrownBox(pa, pv, pb, margin_);
    const float minX = box[0], minY = box[1], maxX = box[2], maxY = box[3];
    const auto inBox = [&](Vector2 p) { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; };
    // Each node's sides against the ear, once per test.
    if (++sidesStamp_ == 0) std::fill(sidesAt_.begin(), sidesAt_.end(), 0u), sidesStamp_ = 1;
    const auto sides = [&](int p) -> const Sides& {
      if (sidesAt_[p] != sidesStamp_) sidesAt_[p] = sidesStamp_, sides_[p] = SidesOf(at_[p], pa, pv, pb);
      return sides_[p];
    };
    const auto enters = [&](int s, int t) { return EntersTriangle(at_[s], sides(s), at_[t], sides(t), pa, pv, pb); };
    // Each edge from an end in the box: from its first end; from its second only where the first
    // lies outside the box.
    const bool entered = live_.AnyInBox(box, [&](int p) {
      if (!inBox(at_[p])) return false;
      const int q = next_[p], o = prev_[p];
      if (p != a && p != v && enters(p, q)) return last = {a, b, p, q}, true;
      if (p != v && p != b && !inBox(at_[o]) && enters(o, p)) return last = {a, b, o, p}, true;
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
      const Vector2 u = at_[p], w = at_[next_[p]];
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

  std::vector<Vector2> at_;
  std::vector<int> index_;
  int n_ = 0;
  std::vector<int> next_, prev_;
  std::vector<char> unsettled_;  // per node: its point is passed more than once and not repaired
  std::vector<char> alive_;
  // Per node, the edge from..to that last entered its ear between a and b.
  struct Entered {
    int a = -1, b = -1, from = 0, to = -1;
  };
  std::vector<Entered> entered_;
  // Per node, its sides against the ear last tested (when sidesAt_ is that test's stamp).
  std::vector<Sides> sides_;
  std::vector<unsigned> sidesAt_;
  unsigned sidesStamp_ = 0;
  LiveNodes live_;
  // Scratch of SplitAtTouches: a point inside the edge from a node, how far along it.
  struct Split {
    int from;
    double along;
    int point;
  };
  std::vector<Split> splits_;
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
  if (points.size() < 3 || !(area >= 0.0) || !std::isfinite(area)) return std::nullopt;
  // Storage for more points than this is not kept for later rings.
  constexpr std::size_t kKeptPoints = std::size_t{1} << 16;
  thread_local TouchingRing ring;
  ring.Start(points, indices);
  auto tris = ring.Fill();
  if (points.size() > kKeptPoints) ring = TouchingRing();
  return tris;
}

}  // namespace Velmor::Geometry
