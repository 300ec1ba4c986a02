#pragma once
// Texture rectangles (uMin, vMin, uMax, vMax) of the builders: the defaults that split the texture 4 : 1 : 1
// across u (body, start cap, end cap) and the all-zero test that selects them.
#include "engine/math/vector4.hpp"

namespace Velmor::UvRects {

inline constexpr eng::Vector4 body{0, 0, 0.6666667f, 1};
inline constexpr eng::Vector4 sta{0.6666667f, 0, 0.8333333f, 1};
inline constexpr eng::Vector4 end{0.8333333f, 0, 1, 1};

// r, or def when every component of r is 0.
constexpr eng::Vector4 Def(eng::Vector4 r, eng::Vector4 def) noexcept {
  return r.x == 0 && r.y == 0 && r.z == 0 && r.w == 0 ? def : r;
}

// v with y and w exchanged (v running the other way).
constexpr eng::Vector4 SwapYw(eng::Vector4 v) noexcept { return {v.x, v.w, v.z, v.y}; }
// v with x and z exchanged (u running the other way).
constexpr eng::Vector4 SwapXz(eng::Vector4 v) noexcept { return {v.z, v.y, v.x, v.w}; }

}  // namespace Velmor::UvRects
