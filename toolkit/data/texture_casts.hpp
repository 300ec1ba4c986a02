#pragma once
// ExtTypeCast: a texture's pixel colours and a sprite of a whole texture.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture2d.hpp"

namespace Velmor::ExtTypeCast {

// Row by row from the bottom row up, each row left to right.
std::vector<eng::Color> Cols(const eng::Ref<eng::Texture2D>& a);
// The rectangle (0, 0, width, height), pivot (0.5, 0.5).
eng::Ref<eng::Sprite> Spr(const eng::Ref<eng::Texture2D>& tex);

}  // namespace Velmor::ExtTypeCast
