#pragma once
// Ear clipping of a polygon whose holes are bridged into its hull. The ears are found in the order
// of a scan from the head of the vertex ring, restarted after every clipped ear; the scan is
// resumed instead of restarted where nothing before it can have changed, and the ear test looks
// only at the reflex vertices near the ear. Where that finds no ear, or comes to an ear wound
// against the ring, the ears go on under the rule that fills what the outline encloses exactly
// once (FillTouchingRing) on the ring left; else FillOutline, and where its own clipping cuts off
// a crossing or leaves a ring unfilled, the same rule on the ring FillOutlineExactly bridges. A
// crossing outline, or one where no such ear is left, is filled as near as FillOutline comes,
// unless that leaves holes out.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector2.hpp"
#include "mesh/outline/polygon.hpp"
#include "mesh/outline/triangulation_grid.hpp"

namespace Velmor::Geometry {

class Triangulator {
 public:
  using Vector2 = eng::Vector2;

  struct Vertex {
    Vector2 position;
    int index = 0;  // into Polygon::points()
    bool isConvex = false;
  };

  struct HoleData {
    int holeIndex = 0;
    int bridgeIndex = 0;  // position of the bridge point within the hole
    Vector2 bridgePoint;
  };

  // The polygon must outlive the triangulator.
  explicit Triangulator(const Polygon& polygon);
  Triangulator(const Triangulator&) = delete;
  Triangulator& operator=(const Triangulator&) = delete;

  // Three indices into Polygon::points() per triangle; nothing when the polygon has no area or a
  // hole has no points.
  std::optional<std::vector<int>> Triangulate();

 private:
  // A run of consecutive ring nodes with their bounds, while the holes are bridged, so that each
  // hole's walk can pass over the runs that cannot meet its ray or hold a vertex it may bridge to.
  struct Run {
    int first, last, next;
    float minX, minY, maxX, maxY;
  };
  // The plain ear clipping; nothing when it finds no ear, comes to one wound against the ring, or
  // cannot bridge a hole.
  std::optional<std::vector<int>> ClipEars();
  // Where the clipping found no ear: its ears, then the ring left filled by FillTouchingRing.
  std::optional<std::vector<int>> FillRest();
  // The triangles, or nothing where they cover more than twice the polygon: holes that take up
  // most of the hull left out (a hole that is its hull moved by a hair).
  std::optional<std::vector<int>> WithEveryHole(std::optional<std::vector<int>> tris) const;
  double TwiceArea(std::span<const int> tris) const;
  // The hull (ring -1) or a hole of the polygon.
  std::span<const Vector2> Ring(int ring) const;
  // The hull's area less the holes'.
  double TwicePolygonArea() const;
  static bool IsConvex(Vector2 a, Vector2 b, Vector2 c) noexcept;
  // Builds the ring afresh; bridgeOnRay bridges each hole to a vertex exactly on its ray before
  // the edge it hits, where there is one.
  void Start(bool bridgeOnRay);
  // The hull with every hole spliced in, laid out in ring order; false when a hole is empty or its
  // ray meets no edge.
  bool GenerateVertexList(const Polygon& polygon, bool bridgeOnRay);
  // The steps of GenerateVertexList, on a linked pool of vertices.
  void LinkHull(const Polygon& polygon);
  int InsertAfter(int at, Vertex v);
  // Each hole's point of largest x (the first of equals), largest first; false for an empty hole.
  bool FindBridgePoints(const Polygon& polygon);
  // The ray from m toward +x: the vertex of the closest edge it meets (-1 when none) and where.
  int CastRay(Vector2 m, int holeNumber, float& closestX);
  int BridgeTarget(Vector2 m, int closest, float closestX, int holeNumber, bool bridgeOnRay);
  void SpliceHole(const Polygon& polygon, const HoleData& hole, int target);
  void LayOutRing(int first);
  // A reflex vertex inside the triangle of the ring vertices a, b, c (edges included) whose polygon
  // index differs from theirs, so that bridge copies never block their twins; -1 when none.
  int TriangleContainsVertex(int a, int b, int c) const;
  bool IsEar(int v);
  void Clip(int v);
  void MarkDirty(int v);
  void TurnedConvex(int v);
  void Unblock(int v);
  void BoundRun(Run& run) const;
  // Cuts the pool nodes from first to last into runs linked before next; gives the first run.
  int AddRuns(int from, int last, int next);

  // The working storage, kept per thread from one triangulator to the next, so that small outlines
  // cost few allocations.
  struct Scratch {
    std::vector<Vertex> verts, pool;
    std::vector<int> next, prev, poolNext, poolPrev, tris;
    std::vector<HoleData> holes;
    std::vector<Run> runs;
    std::vector<int> runOf, excludedAt, onRay;
    std::vector<int> dirtyHeap;
    std::vector<char> dirty;
    std::vector<int> blockedBy, blockedHead, blockedNext, blockedPrev;
    std::vector<int> reflex, reflexSlot, gridItem, reflexItem;
    std::vector<Vector2> reflexPoints;
    TriangulationGrid reflexGrid;
    std::vector<Vector2> restPoints;
    std::vector<int> restIndices;
  };
  // Takes a Scratch of this thread's spares (or a new one) and gives it back when done.
  class ScratchLease {
   public:
    ScratchLease();
    ~ScratchLease();
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() const noexcept { return *scratch_; }

   private:
    static std::vector<std::unique_ptr<Scratch>>& Spares();
    std::unique_ptr<Scratch> scratch_;
  };
  ScratchLease lease_;

  // The pool the holes are spliced into, and its runs; per node its run and the last hole whose
  // closest hit it was.
  std::vector<Vertex>& pool_ = (*lease_).pool;
  std::vector<int>& poolNext_ = (*lease_).poolNext;
  std::vector<int>& poolPrev_ = (*lease_).poolPrev;
  std::vector<Run>& runs_ = (*lease_).runs;
  std::vector<int>& runOf_ = (*lease_).runOf;
  std::vector<int>& excludedAt_ = (*lease_).excludedAt;
  std::vector<int>& onRay_ = (*lease_).onRay;  // vertices exactly on the ray, beyond M

  // The ring, in list order: ring position i is followed by next_[i].
  std::vector<Vertex>& vertsInClippedPolygon_ = (*lease_).verts;
  std::vector<int>& next_ = (*lease_).next;
  std::vector<int>& prev_ = (*lease_).prev;
  int head_ = -1;
  const Polygon* polygon_;
  int count_ = 0;
  bool bridged_ = true;
  bool fillable_ = true;  // false when a hole has no points
  bool onRayDiffers_ = false;  // whether a vertex on a hole's ray would change a bridge
  bool earWoundBackward_ = false;  // whether the clipping stopped at an ear wound against the ring

  std::vector<int>& tris_ = (*lease_).tris;
  int triIndex_ = 0;

  // Scan state: every live vertex before scan_ (in ring order) is known not to be an ear, except
  // the dirty ones, which wait in a min-heap.
  static constexpr int kScanDone = -1;
  int scan_ = kScanDone;
  std::vector<int>& dirtyHeap_ = (*lease_).dirtyHeap;
  std::vector<char>& dirty_ = (*lease_).dirty;
  // A convex non-ear waits on the reflex vertex that blocked it (an intrusive list per blocker)
  // and is tested again once that vertex turns convex.
  std::vector<int>& blockedBy_ = (*lease_).blockedBy;
  std::vector<int>& blockedHead_ = (*lease_).blockedHead;
  std::vector<int>& blockedNext_ = (*lease_).blockedNext;
  std::vector<int>& blockedPrev_ = (*lease_).blockedPrev;

  // The reflex vertices: a compact list (with each one's slot in it) and a grid. A triangle whose
  // grown box covers at most this many cells may be looked up by its box.
  static constexpr long kBoxCells = 64;
  // With at most this many reflex vertices the ear test reads them all.
  static constexpr std::size_t kFewReflex = 24;
  std::vector<int>& reflex_ = (*lease_).reflex;
  std::vector<int>& reflexSlot_ = (*lease_).reflexSlot;
  TriangulationGrid& reflexGrid_ = (*lease_).reflexGrid;
  bool gridded_ = false;  // whether reflexGrid_ is built
  std::vector<int>& gridItem_ = (*lease_).gridItem;      // grid item -> vertex
  std::vector<int>& reflexItem_ = (*lease_).reflexItem;  // vertex -> grid item
  double maxAbs_ = 0.0;  // largest |x| or |y| in the ring
};

}  // namespace Velmor::Geometry
