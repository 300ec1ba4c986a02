#pragma once
// ExtOther: the render mode of a standard material, and the length of a named animation clip.
#include <string_view>

#include "engine/core/enum_table.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/material.hpp"

namespace Velmor {

ENG_ENUM(RenMd, Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3);

namespace ExtOther {

// Blend factors, depth writing, alpha keywords and render queue of the mode; other values change nothing.
void RenMode(const eng::Ref<eng::Material>& a, RenMd rm);
// Seconds of the first clip of a's controller named exactly name; NullReference when none is.
float Len(const eng::Ref<eng::Animator>& a, std::u16string_view name);

}  // namespace ExtOther

}  // namespace Velmor
