/*
 * Reads a texture's pixels as float colours, converting each Color32 into a new vector, and wraps
 * a whole texture in a sprite pivoted at its centre.
 */
#include "toolkit/data/texture_casts.hpp"

namespace Velmor::ExtTypeCast {

std::vector<eng::Color> Cols(const eng::Ref<eng::Texture2D>& a) {
  const std::vector<eng::Color32> pixels = a->GetPixels32();
  return std::vector<eng::Color>(pixels.begin(), pixels.end());
}

eng::Ref<eng::Sprite> Spr(const eng::Ref<eng::Texture2D>& tex) {
  const float width = static_cast<float>(tex->Width());
  const float height = static_cast<float>(tex->Height());
  return eng::Sprite::Create(tex, eng::Rect(0.0f, 0.0f, width, height), eng::Vector2(0.5f, 0.5f));
}

}  // namespace Velmor::ExtTypeCast
