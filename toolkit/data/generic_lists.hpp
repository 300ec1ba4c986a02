#pragma once
// ExtGen: new lists from a list (mapped, repeated) and the sum of a list.
#include <functional>
#include <vector>

#include "toolkit/values/generic_folds.hpp"

namespace Velmor::ExtGen {

// f(x) for every x of a, in order.
template <class T, class F>
std::vector<T> ListF(const std::vector<T>& a, F f) {
  std::vector<T> result;
  result.reserve(a.size());
  for (const T& x : a) result.push_back(std::invoke(f, x));
  return result;
}

// a repeated n times; n of 0 or less gives an empty list.
template <class T>
std::vector<T> ListN(const T& a, int n) {
  return n > 0 ? std::vector<T>(static_cast<std::size_t>(n), a) : std::vector<T>{};
}

// a[0] + a[1] + ... through Gen::Op; an empty list gives T{}.
template <class T>
T Sum(const std::vector<T>& a) {
  return Gen::F1([](const T& acc, const T& x) { return Gen::Op<T>(acc, x, OpTp::Add); }, a);
}

}  // namespace Velmor::ExtGen
