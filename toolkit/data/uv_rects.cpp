/*
 * Maps fractions or points onto a UV rectangle, one axis at a time, and pads texts. The list and
 * 3D forms of Uv both end in the 2D form, which does the remapping.
 */
#include "toolkit/data/uv_rects.hpp"

#include "toolkit/data/string_ops.hpp"
#include "toolkit/values/scalar_easing.hpp"
#include "toolkit/values/vector2_helpers.hpp"

namespace Velmor::ExtOther {

eng::String Fill(const std::optional<eng::String>& a, char16_t c, int n) {
  const eng::String unit(1, c);
  if (!a) return ExtStr::N(unit, n);
  const int size = static_cast<int>(a->size());
  return size >= n ? *a : *a + ExtStr::N(unit, n - size);
}

// The start may exceed the end: with a.x = 1 and a.z = 0, u = 0.25 gives 0.75, which is how SwapU
// mirrors.
eng::Vector2 Uv(eng::Vector4 a, float u, float v) noexcept { return {M::Lerp(a.x, a.z, u), M::Lerp(a.y, a.w, v)}; }

eng::Vector2 Uv(eng::Vector4 a, eng::Vector2 min, eng::Vector2 max, eng::Vector2 p) noexcept {
  return {M::Remap(p.x, min.x, max.x, a.x, a.z), M::Remap(p.y, min.y, max.y, a.y, a.w)};
}

eng::Vector2 Uv(eng::Vector4 a, eng::Vector3 min, eng::Vector3 max, eng::Vector3 p) noexcept {
  return Uv(a, eng::Vector2(min.x, min.z), eng::Vector2(max.x, max.z), eng::Vector2(p.x, p.z));
}

std::vector<eng::Vector2>& Uv(std::vector<eng::Vector2>& a, const std::vector<eng::Vector2>& data, eng::Vector4 uv) {
  // The box is taken once, before the loop. a and data must be different vectors, as push_back may
  // move the items being read.
  const eng::Vector2 min = V2::Min(data);
  const eng::Vector2 max = V2::Max(data);
  for (const eng::Vector2 p : data) a.push_back(Uv(uv, min, max, p));
  return a;
}

}  // namespace Velmor::ExtOther
