/*
 * Holds the non-inline 2D helpers. C and IsBet apply scalar M functions per component, the span
 * forms hand over to the detail folds shared with the 3D helpers, and the shorter SmtDamp forms
 * end in the full overload.
 */
#include "toolkit/values/vector2_helpers.hpp"

#include "engine/core/time.hpp"
#include "engine/math/scalar.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/vector_components.hpp"

namespace Velmor::V2 {

eng::Vector2 C(eng::Vector2 v, eng::Vector2 a, eng::Vector2 b) noexcept {
  return {M::C_(v.x, a.x, b.x), M::C_(v.y, a.y, b.y)};
}

bool IsBet(eng::Vector2 v, eng::Vector2 a, eng::Vector2 b) noexcept {
  return detail::AllOf(v, a, b, [](float x, float lo, float hi) { return M::IsBet(x, lo, hi); });
}

eng::Vector2 Scl(std::span<const eng::Vector2> arr) { return detail::FoldScl(arr); }
eng::Vector2 Div(std::span<const eng::Vector2> arr) { return detail::FoldDiv(arr); }
eng::Vector2 Min(std::span<const eng::Vector2> arr) { return detail::FoldMin(arr); }
eng::Vector2 Max(std::span<const eng::Vector2> arr) { return detail::FoldMax(arr); }
float Dis(std::span<const eng::Vector2> arr) { return detail::FoldDis(arr); }
eng::Vector2 Lerp(float t, std::span<const eng::Vector2> arr) { return detail::FoldLerp(t, arr); }

// Takes the step from the engine clock, while curVel passes through by reference and must be kept
// by the caller between calls.
eng::Vector2 SmtDamp(eng::Vector2 a, eng::Vector2 b, eng::Vector2& curVel, float smtTm, float maxSpd) {
  return SmtDamp(a, b, curVel, smtTm, maxSpd, eng::Time::Delta());
}

// An infinite maximum speed leaves the motion without a speed limit.
eng::Vector2 SmtDamp(eng::Vector2 a, eng::Vector2 b, eng::Vector2& curVel, float smtTm) {
  return SmtDamp(a, b, curVel, smtTm, eng::Mathf::Infinity, eng::Time::Delta());
}

}  // namespace Velmor::V2
