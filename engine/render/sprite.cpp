/*
 * Creates sprites and converts their pixel rectangle to texture coordinates.
 */
#include "engine/render/sprite.hpp"

namespace eng {

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  // Called for its null check, before the move empties the argument.
  texture.Get();
  return MakeRef<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

Sprite::Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border) {}

// A rectangle at x 64, 32 wide, in a 256 wide texture gives x 0.25, width 0.125.
Rect Sprite::UvRect() const {
  const auto w = static_cast<float>(texture_->Width());
  const auto h = static_cast<float>(texture_->Height());
  return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

}  // namespace eng
