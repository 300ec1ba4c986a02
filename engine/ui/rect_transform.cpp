/*
 * Places a rectangle relative to its parent's through anchors, a pivot and a size delta. The
 * Transform's local position is the stored truth, and the anchored position is its distance from a
 * reference point in the parent's rectangle. That point moves when the parent or the anchors
 * change, and nothing announces it here, so methods that read or write positions call Sync first.
 * Sizes are computed up the parent chain on demand and need no sync.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace eng {

RectTransform::RectTransform(const RectTransform& other)
    : Component(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_) {}

RectTransform* RectTransform::ParentRect() const {
  if (!Owner()) return nullptr;
  Transform* parent = Owner()->TransformRaw().ParentRaw();
  if (!parent || !parent->Owner()) return nullptr;
  return parent->Owner()->GetComponent<RectTransform>().Raw();
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return Vector2::zero;
  const Rect r = parent->GetRect();
  // The pivot picks the point between the two anchors: with anchors 0 and 1 and pivot 0.5, the
  // reference is the middle of the parent.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return r.min() + Vector2::Scale(anchor, r.size());
}

void RectTransform::Sync() const {
  const RectTransform* parent = ParentRect();
  // Ancestors are moved into place first because world positions depend on the whole chain.
  if (parent) parent->Sync();
  const Vector2 reference = AnchorReference();
  // Under the same parent, the local position follows the reference: if that goes from 50 to 80, a
  // local x of 60 becomes 90 and the anchored x stays 10. On a first sync or under a new parent,
  // the position is kept and only the reference is recorded.
  if (synced_ && parent == syncedParent_ && !Vector2::ExactlyEqual(reference, syncedReference_)) {
    Transform& transform = Owner()->TransformRaw();
    const Vector3 p = transform.LocalPosition();
    const Vector2 shift = reference - syncedReference_;
    transform.SetLocalPosition(Vector3(p.x + shift.x, p.y + shift.y, p.z));
  }
  syncedReference_ = reference;
  syncedParent_ = parent;
  synced_ = true;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  // Settles earlier parent changes under the old anchors. The next Sync then sees the anchor's own
  // shift and moves the element, keeping its anchored position.
  Sync();
  anchorMin_ = anchor;
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Sync();
  anchorMax_ = anchor;
}

void RectTransform::SetPivot(Vector2 pivot) {
  Sync();
  pivot_ = pivot;
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  const Vector3 p = Owner()->TransformRaw().LocalPosition();
  return Vector2(p.x, p.y) - syncedReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Sync();
  Transform& transform = Owner()->TransformRaw();
  const Vector2 p = syncedReference_ + position;
  transform.SetLocalPosition(Vector3(p.x, p.y, transform.LocalPosition().z));
}

Vector2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return sizeDelta_;
  // The delta is added to the span between the anchors: a parent 200 wide, anchors 0 and 1 and a
  // delta of -20 give 180. Equal anchors leave just the delta.
  return Vector2::Scale(parent->Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  // The pivot is the local origin: width 100 with pivot 0.25 runs from -25 to 75.
  return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Sync();
  const Rect r = GetRect();
  const Transform& t = Owner()->TransformRaw();
  // The order is lower left, upper left, upper right, lower right; WorldCentre relies on corners 0
  // and 2 being opposite.
  return {t.TransformPoint(Vector3(r.xMin(), r.yMin(), 0)), t.TransformPoint(Vector3(r.xMin(), r.yMax(), 0)),
          t.TransformPoint(Vector3(r.xMax(), r.yMax(), 0)), t.TransformPoint(Vector3(r.xMax(), r.yMin(), 0))};
}

Vector2 RectTransform::WorldCentre() const {
  const auto corners = GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       Vector2& local) {
  rect.Sync();
  const Transform& t = rect.Owner()->TransformRaw();
  // The ray through the screen point runs along +z; meet it with the rectangle's plane.
  const Vector3 normal = t.Forward();
  // A rectangle seen edge-on has no single meeting point; local is then left untouched.
  if (std::fabs(normal.z) < 1e-6f) return false;
  const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
  // The ray starts at z 0, so the distance along it is also the z of the point it meets.
  const float distance = Vector3::Dot(t.Position() - origin, normal) / normal.z;
  const Vector3 p = t.InverseTransformPoint(Vector3(origin.x, origin.y, distance));
  local = Vector2(p.x, p.y);
  return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  const Rect r = rect.GetRect();
  // Edges count as inside, so a point on the shared edge of two touching rectangles is in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace eng
