#pragma once
// M's comparisons with a tolerance, extremes and distances.
#include <cmath>
#include <span>

#include "engine/math/numeric.hpp"
#include "toolkit/values/number_forms.hpp"

namespace Velmor::M {

inline bool Is0(float f, float d = 0.001f) noexcept { return std::fabs(f) < d; }
inline bool Apx(float a, float b, float d = 0.001f) noexcept { return std::fabs(a - b) < d; }

inline float Min(float a, float b) noexcept { return a < b ? a : b; }
inline int Min(int a, int b) noexcept { return a < b ? a : b; }
inline float Max(float a, float b) noexcept { return a > b ? a : b; }
inline int Max(int a, int b) noexcept { return a > b ? a : b; }
// The smallest or largest element; an empty array gives 0.
float Min(std::span<const float> arr) noexcept;
int Min(std::span<const int> arr) noexcept;
float Max(std::span<const float> arr) noexcept;
int Max(std::span<const int> arr) noexcept;

// Between a and b, ends included, in either order.
inline bool IsBet(float f, float a, float b) noexcept { return Min(a, b) <= f && f <= Max(a, b); }
inline bool IsBet(int i, int a, int b) noexcept { return Min(a, b) <= i && i <= Max(a, b); }

// The nearer of a and b; a tie gives b.
inline float Near(float f, float a, float b) noexcept { return std::fabs(f - a) < std::fabs(f - b) ? a : b; }
inline float Dis(float a, float b) noexcept { return std::fabs(a - b); }

inline float Abs(float f) noexcept { return std::fabs(f); }
// The most negative int is returned unchanged.
inline int Abs(int i) noexcept { return eng::WrapAbs(i); }

VELMOR_NUMBER_FORMS(Min)
VELMOR_NUMBER_FORMS(Max)
VELMOR_NUMBER_FORMS(IsBet)
VELMOR_NUMBER_FORMS(Abs)

}  // namespace Velmor::M
