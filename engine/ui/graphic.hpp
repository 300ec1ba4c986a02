#pragma once
// A drawn UI element: colour, whether it can be hit by the pointer, and its triangles inside its rectangle.
// Its object needs a RectTransform (added when missing).
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace eng {

class Graphic : public Behaviour {
 public:
  Color GetColor() const noexcept { return color_; }
  void SetColor(Color color) noexcept { color_ = color; }
  bool RaycastTarget() const noexcept { return raycastTarget_; }
  void SetRaycastTarget(bool target) noexcept { raycastTarget_ = target; }

  RectTransform& GetRectTransform() const;
  // The triangles in local coordinates, after the mesh effects on the object.
  std::vector<UiMesh> BuildMeshes() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  void OnAttached() override;
  // The element's own triangles inside rect (local coordinates).
  virtual void Populate(const Rect& rect, std::vector<UiMesh>& meshes) const = 0;

 private:
  Color color_ = Color::white;
  bool raycastTarget_ = true;
};

}  // namespace eng
