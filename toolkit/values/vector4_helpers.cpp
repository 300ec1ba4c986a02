/*
 * Passes four-component range operations to the scalar M functions and span operations to the
 * folds in detail, so the rules for bounds and for combining elements are set there, and an edit
 * here reaches 4D vectors alone.
 */
#include "toolkit/values/vector4_helpers.hpp"

#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/vector_components.hpp"

namespace Velmor::V4 {

eng::Vector4 C(eng::Vector4 v, eng::Vector4 a, eng::Vector4 b) noexcept {
  return {M::C_(v.x, a.x, b.x), M::C_(v.y, a.y, b.y), M::C_(v.z, a.z, b.z), M::C_(v.w, a.w, b.w)};
}

bool IsBet(eng::Vector4 v, eng::Vector4 a, eng::Vector4 b) noexcept {
  // Components are tested in the order x, y, z, w and the first failure ends the test, so M::IsBet
  // isn't called for the rest.
  return detail::AllOf(v, a, b, [](float x, float lo, float hi) { return M::IsBet(x, lo, hi); });
}

eng::Vector4 Scl(std::span<const eng::Vector4> arr) { return detail::FoldScl(arr); }
eng::Vector4 Div(std::span<const eng::Vector4> arr) { return detail::FoldDiv(arr); }
eng::Vector4 Min(std::span<const eng::Vector4> arr) { return detail::FoldMin(arr); }
eng::Vector4 Max(std::span<const eng::Vector4> arr) { return detail::FoldMax(arr); }
float Dis(std::span<const eng::Vector4> arr) { return detail::FoldDis(arr); }
eng::Vector4 Lerp(float t, std::span<const eng::Vector4> arr) { return detail::FoldLerp(t, arr); }

}  // namespace Velmor::V4
