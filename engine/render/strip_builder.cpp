/*
 * Expands points or corners into plain triangle lists, six vertices per quad with no index buffer.
 */
#include "engine/render/strip_builder.hpp"

namespace eng {

std::vector<DynamicVertex> BuildFacingStrip(const StripPoints& points, Vector3 eye) {
  std::vector<DynamicVertex> out;
  if (points.size() < 2) return out;
  std::vector<Vector3> sides(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // An end point stands in for its own missing neighbour. Inner points take the direction from
    // previous to next, so both segments meeting there share one side vector and join without a
    // gap.
    const Vector3 before = points[i > 0 ? i - 1 : i].position;
    const Vector3 after = points[i + 1 < points.size() ? i + 1 : i].position;
    const Vector3 along = after - before;
    // Perpendicular to both the strip and the line to the eye; width 2 gives a side of length 1.
    sides[i] = Vector3::Cross(along, eye - points[i].position).normalized() * (points[i].width * 0.5f);
  }
  // Four points make three segments, so 18 vertices.
  out.reserve((points.size() - 1) * 6);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const StripPoint& p = points[i];
    const StripPoint& q = points[i + 1];
    const DynamicVertex a{p.position - sides[i], {p.u, 0.0f}, p.color};
    const DynamicVertex b{p.position + sides[i], {p.u, 1.0f}, p.color};
    const DynamicVertex c{q.position + sides[i + 1], {q.u, 1.0f}, q.color};
    const DynamicVertex d{q.position - sides[i + 1], {q.u, 0.0f}, q.color};
    out.insert(out.end(), {a, b, c, a, c, d});
  }
  return out;
}

void AppendQuad(std::vector<DynamicVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
  const DynamicVertex va{a, {0.0f, 0.0f}, color};
  const DynamicVertex vb{b, {0.0f, 1.0f}, color};
  const DynamicVertex vc{c, {1.0f, 1.0f}, color};
  const DynamicVertex vd{d, {1.0f, 0.0f}, color};
  out.insert(out.end(), {va, vb, vc, va, vc, vd});
}

}  // namespace eng
