#pragma once
// ExtOther: texture-rectangle arithmetic. A UV rectangle is a 4D vector (u start, v start, u end, v end).
// Also Fill, which pads a text with a character.
#include <optional>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace Velmor::ExtOther {

// a followed by copies of c up to n units; a missing a gives n copies; a of n units or more is unchanged.
eng::String Fill(const std::optional<eng::String>& a, char16_t c, int n);

inline eng::Vector4 SwapU(eng::Vector4 a, bool isSwap = true) noexcept { return isSwap ? eng::Vector4(a.z, a.y, a.x, a.w) : a; }
inline eng::Vector4 SwapV(eng::Vector4 a, bool isSwap = true) noexcept { return isSwap ? eng::Vector4(a.x, a.w, a.z, a.y) : a; }
inline eng::Vector4 SwapUv(eng::Vector4 a, bool isSwapU = true, bool isSwapV = true) noexcept {
  return SwapV(SwapU(a, isSwapU), isSwapV);
}

// The point at fractions u, v of the rectangle (clamped to it).
eng::Vector2 Uv(eng::Vector4 a, float u, float v) noexcept;
// v divided by tilingY.
inline eng::Vector4 Uv(eng::Vector4 a, float tilingY) noexcept { return {a.x, a.y / tilingY, a.z, a.w / tilingY}; }
// p remapped from the box min .. max onto the rectangle (clamped); 3D points use x and z.
eng::Vector2 Uv(eng::Vector4 a, eng::Vector2 min, eng::Vector2 max, eng::Vector2 p) noexcept;
eng::Vector2 Uv(eng::Vector4 a, eng::Vector3 min, eng::Vector3 max, eng::Vector3 p) noexcept;
// Appends to a the point of every item of data within data's bounding box; returns a.
std::vector<eng::Vector2>& Uv(std::vector<eng::Vector2>& a, const std::vector<eng::Vector2>& data, eng::Vector4 uv);

}  // namespace Velmor::ExtOther
