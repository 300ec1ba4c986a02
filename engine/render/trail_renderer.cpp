/*
 * Ages and extends the trail once per frame, then decides whether its object is finished.
 */
#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/core/destroy.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace eng {

// Copies the settings but not the points or timing, so a copy starts with an empty trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), time(other.time), minVertexDistance(other.minVertexDistance), autodestruct(other.autodestruct),
      emitting(other.emitting), colorGradient(other.colorGradient), numCornerVertices(other.numCornerVertices),
      startWidth(other.startWidth), endWidth(other.endWidth), widthMultiplier(other.widthMultiplier) {}

void TrailRenderer::Advance(float now) {
  // Negative means not advanced yet; autodestruct then counts from the first frame, even if
  // nothing is ever emitted.
  if (lastAdded_ < 0.0f) lastAdded_ = now;
  std::erase_if(points_, [&](const Point& p) { return now - p.birth >= time; });
  const Vector3 here = GetTransform()->Position();
  // Measured from last_ even after that point expired, so an object at rest adds no points and its
  // trail can run out.
  if (emitting && (!hasLast_ || Vector3::Distance(last_, here) >= minVertexDistance)) {
    points_.push_back({here, now});
    last_ = here;
    hasLast_ = true;
    lastAdded_ = now;
  }
  if (autodestruct && points_.empty() && now - lastAdded_ >= time) Destroy(GetSceneObject());
}

}  // namespace eng
