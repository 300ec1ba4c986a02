/*
 * Power-of-two queries drop the fraction before asking the engine, so IsPow2(8.9f) tests 8 and is
 * true.
 */
#include "toolkit/values/scalar_powers.hpp"

#include "engine/math/scalar.hpp"

namespace Velmor::M {

bool IsPow2(float v) noexcept { return eng::Mathf::IsPowerOfTwo(eng::ToInt(v)); }
int CloPow2(float v) noexcept { return eng::Mathf::ClosestPowerOfTwo(eng::ToInt(v)); }
int NxtPow2(float v) noexcept { return eng::Mathf::NextPowerOfTwo(eng::ToInt(v)); }

}  // namespace Velmor::M
