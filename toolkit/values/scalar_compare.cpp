/*
 * Array extremes fold the two-argument Min and Max over the span through Gen::F1; each lambda
 * settles the float or int overload, which the bare overloaded name would leave open.
 */
#include "toolkit/values/scalar_compare.hpp"

#include "toolkit/values/generic_folds.hpp"

namespace Velmor::M {

float Min(std::span<const float> arr) noexcept {
  return Gen::F1([](float a, float b) { return Min(a, b); }, arr);
}
int Min(std::span<const int> arr) noexcept {
  return Gen::F1([](int a, int b) { return Min(a, b); }, arr);
}
float Max(std::span<const float> arr) noexcept {
  return Gen::F1([](float a, float b) { return Max(a, b); }, arr);
}
int Max(std::span<const int> arr) noexcept {
  return Gen::F1([](int a, int b) { return Max(a, b); }, arr);
}

}  // namespace Velmor::M
