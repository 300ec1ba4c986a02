#pragma once
// A: defaults for unset values, lists and two-level tables filled to a size, and small list and index
// operations. A missing list or row is an empty std::optional.
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/numeric.hpp"
#include "toolkit/data/generic_lists.hpp"
#include "toolkit/data/list_ops.hpp"
#include "toolkit/data/value_tests.hpp"
#include "toolkit/values/scalar_series.hpp"

namespace Velmor::A {

// v takes def when v is exactly its type's default (null for handles, all components 0 for vectors).
template <class T>
void Def(T& v, const std::type_identity_t<T>& def) {
  if (ExtOther::IsDef(v)) v = def;
}
// Two to eight pairs, first pair first.
template <class T, class... Rest>
  requires(sizeof...(Rest) >= 2 && sizeof...(Rest) <= 14 && sizeof...(Rest) % 2 == 0)
void Def(T& v, const std::type_identity_t<T>& def, Rest&&... rest) {
  Def(v, def);
  Def(std::forward<Rest>(rest)...);
}

// Appends copies of v until a holds n items; a missing a becomes n copies. Returns the list.
template <class T>
std::vector<T>& Fill(std::vector<T>& a, const std::type_identity_t<T>& v, int n) {
  while (static_cast<long long>(a.size()) < n) a.push_back(v);
  return a;
}
template <class T>
std::vector<T>& Fill(std::optional<std::vector<T>>& a, const std::type_identity_t<T>& v, int n) {
  if (!a) a = ExtGen::ListN(v, n);
  return Fill(*a, v, n);
}

namespace detail {
template <class Row>
struct RowItem;
template <class T>
struct RowItem<std::vector<T>> {
  using Type = T;
};
template <class T>
struct RowItem<std::optional<std::vector<T>>> {
  using Type = T;
};
}  // namespace detail

// n rows of m items: rows 0 .. n - 1 are filled like Fill (a missing row becomes a new one), missing rows at
// the end are appended; longer rows and further rows stay. A missing table becomes n new rows.
template <class Row>
std::vector<Row>& Fill2(std::vector<Row>& a, const typename detail::RowItem<Row>::Type& v, int n, int m) {
  for (int i = 0; i < n; ++i) {
    if (static_cast<std::size_t>(i) >= a.size()) a.push_back(Row(ExtGen::ListN(v, m)));
    else Fill(a[static_cast<std::size_t>(i)], v, m);
  }
  return a;
}
template <class Row>
std::vector<Row>& Fill2(std::optional<std::vector<Row>>& a, const typename detail::RowItem<Row>::Type& v, int n,
                        int m) {
  if (!a) a.emplace();
  return Fill2(*a, v, n, m);
}

// Appends every item of b to a, in order (b may be a itself); returns a.
template <class T>
std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
  if (&a == &b) return ExtList::Add(a, std::vector<T>(b));
  return ExtList::Add(a, b);
}

template <class T>
void Swap(T& a, T& b) {
  using std::swap;
  swap(a, b);
}

// The terms a, a + d, ... for i = 1 .. n; n < 1 gives an empty list.
inline std::vector<int> ListAp(int a, int d, int n) {
  std::vector<int> list;
  for (int i = 1; i <= n; ++i) list.push_back(M::Ap(a, d, i));
  return list;
}
inline std::vector<float> ListAp(float a, float d, float n) {
  std::vector<float> list;
  for (int i = 1; static_cast<float>(i) <= n; ++i) list.push_back(M::Ap(a, d, static_cast<float>(i)));
  return list;
}

// Index of pixel (x, y), y counting from the bottom, in a w by h array stored from the top row down.
constexpr int TexIdx(int x, int y, int w, int h) noexcept {
  return eng::WrapAdd(x, eng::WrapMul(eng::WrapSub(eng::WrapSub(h, 1), y), w));
}

}  // namespace Velmor::A
