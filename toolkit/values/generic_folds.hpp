#pragma once
// Gen: reductions of an array (any random-access range) with a caller's two-argument function.
// An empty input gives the zero value T{} of the element type.
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/math/numeric.hpp"

namespace Velmor {

// The arithmetic operation of Gen::Op.
enum class OpTp { Add = 0, Sub = 1, Mul = 2, Div = 3 };

namespace Gen {

template <class R>
using Item = std::ranges::range_value_t<R>;

// a + b, a - b, a * b, and a / b for Div and any other value, by the type's own operators.
// 32- and 64-bit integers wrap; their division by zero and MIN / -1 raise (eng::CheckedDiv).
template <class T>
T Op(const T& a, const T& b, OpTp ot) {
  if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
    switch (ot) {
      case OpTp::Add: return eng::WrapAdd(a, b);
      case OpTp::Sub: return eng::WrapSub(a, b);
      case OpTp::Mul: return eng::WrapMul(a, b);
      default: return eng::CheckedDiv(a, b);
    }
  } else {
    switch (ot) {
      case OpTp::Add: return a + b;
      case OpTp::Sub: return a - b;
      case OpTp::Mul: return a * b;
      default: return a / b;
    }
  }
}

// Fold: starts as arr[0] and becomes f(accumulator, arr[i]) for every later item.
template <std::ranges::random_access_range R, class F>
  requires std::same_as<std::remove_cvref_t<std::invoke_result_t<F&, const Item<R>&, const Item<R>&>>, Item<R>>
Item<R> F1(F f, const R& arr) {
  using T = Item<R>;
  auto n = std::ranges::size(arr);
  if (n == 0) return T{};
  auto it = std::ranges::begin(arr);
  T acc = it[0];
  for (decltype(n) i = 1; i < n; ++i) acc = std::invoke(f, acc, it[i]);
  return acc;
}

// Pair sum: 0 plus f(arr[i], arr[i + 1]) for every neighbouring pair, left to right in floats.
template <std::ranges::random_access_range R, class F>
  requires(!std::same_as<std::remove_cvref_t<std::invoke_result_t<F&, const Item<R>&, const Item<R>&>>, Item<R>> &&
           std::same_as<std::remove_cvref_t<std::invoke_result_t<F&, const Item<R>&, const Item<R>&>>, float>)
float F1(F f, const R& arr) {
  auto n = std::ranges::size(arr);
  float sum = 0.0f;
  auto it = std::ranges::begin(arr);
  for (decltype(n) i = 0; i + 1 < n; ++i) sum += std::invoke(f, it[i], it[i + 1]);
  return sum;
}

// Operation fold: V{} combined by op with f(arr[i], arr[i + 1]) for every neighbouring pair.
template <std::ranges::random_access_range R, class F>
auto F1(F f, OpTp op, const R& arr) {
  using V = std::remove_cvref_t<std::invoke_result_t<F&, const Item<R>&, const Item<R>&>>;
  auto n = std::ranges::size(arr);
  V acc{};
  auto it = std::ranges::begin(arr);
  for (decltype(n) i = 0; i + 1 < n; ++i) acc = Op<V>(acc, std::invoke(f, it[i], it[i + 1]), op);
  return acc;
}

// Triangular reduction on a copy: each pass replaces item i by f(item i, item i + 1) and drops
// the last; with a linear interpolation at t this is de Casteljau's Bezier evaluation.
template <std::ranges::random_access_range R, class F>
Item<R> F2(F f, const R& arr) {
  using T = Item<R>;
  std::vector<T> work(std::ranges::begin(arr), std::ranges::end(arr));
  if (work.empty()) return T{};
  for (std::size_t count = work.size() - 1; count >= 1; --count) {
    for (std::size_t i = 0; i < count; ++i) work[i] = std::invoke(f, work[i], work[i + 1]);
  }
  return work[0];
}

}  // namespace Gen
}  // namespace Velmor
