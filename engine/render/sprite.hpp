#pragma once
// A sprite: a rectangle of a texture in pixels, a pivot as a fraction of that rectangle and a border in pixels
// (left, bottom, right, top) for sliced drawing.
#include "engine/core/ref.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/texture2d.hpp"

namespace eng {

class Sprite final : public Object {
 public:
  // A null texture raises NullReference.
  static Ref<Sprite> Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                            Vector4 border = Vector4());

  Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

  const Ref<Texture2D>& Texture() const noexcept { return texture_; }
  Rect TextureRect() const noexcept { return rect_; }
  Vector2 Pivot() const noexcept { return pivot_; }  // fraction of the rectangle
  float PixelsPerUnit() const noexcept { return pixelsPerUnit_; }
  Vector4 Border() const noexcept { return border_; }
  // The rectangle in texture coordinates (0..1).
  Rect UvRect() const;

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace eng
