#pragma once
// The root of a screen-overlay UI. Its rectangle covers the screen: with ScaleWithScreenSize the reference
// resolution is matched by a blend (in log2) of the width and height ratios, matchWidthOrHeight 0 = width,
// 1 = height; with ConstantPixelSize the scale factor is used as set. Canvases draw by sorting order, then in
// scene order; within a canvas, depth first in child order, later elements on top.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

class Graphic;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Behaviour {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;
  // Used by ConstantPixelSize.
  float constantScaleFactor = 1.0f;
  int sortingOrder = 0;

  // The scale in effect for the current screen size.
  float ScaleFactor() const;
  // Places the canvas over the screen and brings every rectangle below it up to date.
  void UpdateLayout();
  // Enabled graphics below the canvas on active objects, in drawing order.
  std::vector<Graphic*> Graphics() const;

  // Active, enabled canvases of the scene in drawing order.
  static std::vector<Canvas*> DrawOrder();
  // Lays out and draws every canvas into the overlay.
  static void DrawAll();

 protected:
  void OnAttached() override;
};

}  // namespace eng
