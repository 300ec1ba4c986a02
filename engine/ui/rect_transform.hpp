#pragma once
// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), an anchored position (pivot relative to the anchor reference point)
// and a size delta (size beyond the anchors' span). The object's transform carries the pivot's place, so
// moving the transform moves the rectangle; when the parent's rectangle or the own anchors or pivot change,
// the anchored position is kept. Coordinates of an overlay canvas are screen pixels, y up.
#include <array>

#include "engine/core/component.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

class RectTransform final : public Component {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other);

  Vector2 AnchorMin() const noexcept { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const noexcept { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  Vector2 Pivot() const noexcept { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const noexcept { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta) noexcept { sizeDelta_ = sizeDelta; }
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Own size: the parent's size times the anchors' span, plus the size delta.
  Vector2 Size() const;
  // In local coordinates, relative to the pivot.
  Rect GetRect() const;
  // World corners: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The middle of the world corners, in x and y (screen pixels under an overlay canvas).
  Vector2 WorldCentre() const;

  // The rectangle transform of the parent object, or null.
  RectTransform* ParentRect() const;
  // Brings the transform in line with a changed parent rectangle, anchors or pivot (also done by every read).
  void Sync() const;

  // A screen point (pixels, origin lower left) in rect's local plane; false when the plane is edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

 private:
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The anchor reference point and parent the transform was last placed against.
  mutable Vector2 syncedReference_;
  mutable const RectTransform* syncedParent_ = nullptr;
  mutable bool synced_ = false;
};

}  // namespace eng
