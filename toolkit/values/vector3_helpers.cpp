/*
 * Holds the non-inline 3D helpers, built like the 2D ones: scalar M functions per component,
 * detail folds for spans, and SmtDamp forms that fill in the missing arguments.
 */
#include "toolkit/values/vector3_helpers.hpp"

#include "engine/core/time.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/vector_components.hpp"

namespace Velmor::V3 {

// Components are clamped independently: (5, -1, 1) between (0, 0, 0) and (2, 2, 2) becomes (2, 0,
// 1).
eng::Vector3 C(eng::Vector3 v, eng::Vector3 a, eng::Vector3 b) noexcept {
  return {M::C_(v.x, a.x, b.x), M::C_(v.y, a.y, b.y), M::C_(v.z, a.z, b.z)};
}

bool IsBet(eng::Vector3 v, eng::Vector3 a, eng::Vector3 b) noexcept {
  return detail::AllOf(v, a, b, [](float x, float lo, float hi) { return M::IsBet(x, lo, hi); });
}

eng::Vector3 Scl(std::span<const eng::Vector3> arr) { return detail::FoldScl(arr); }
eng::Vector3 Div(std::span<const eng::Vector3> arr) { return detail::FoldDiv(arr); }
eng::Vector3 Min(std::span<const eng::Vector3> arr) { return detail::FoldMin(arr); }
eng::Vector3 Max(std::span<const eng::Vector3> arr) { return detail::FoldMax(arr); }
float Dis(std::span<const eng::Vector3> arr) { return detail::FoldDis(arr); }
eng::Vector3 Lerp(float t, std::span<const eng::Vector3> arr) { return detail::FoldLerp(t, arr); }

// The step is the frame time read at the call; code that steps by another time must pass dt to the
// full overload.
eng::Vector3 SmtDamp(eng::Vector3 a, eng::Vector3 b, eng::Vector3& curVel, float smtTm, float maxSpd) {
  return SmtDamp(a, b, curVel, smtTm, maxSpd, eng::Time::Delta());
}

// Infinity lifts the speed limit, leaving smtTm to set the pace.
eng::Vector3 SmtDamp(eng::Vector3 a, eng::Vector3 b, eng::Vector3& curVel, float smtTm) {
  return SmtDamp(a, b, curVel, smtTm, eng::Mathf::Infinity, eng::Time::Delta());
}

}  // namespace Velmor::V3
