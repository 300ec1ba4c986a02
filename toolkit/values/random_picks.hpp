#pragma once
// Rnd: random choices, every draw from the engine's one global source (eng::Random), in the order
// given per operation. Float ranges include both ends; integer ranges exclude the upper end unless
// the name says In.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/math/color.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/math/numeric.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/values/checked_index.hpp"
#include "toolkit/values/number_forms.hpp"

namespace Velmor::Rnd {

inline float F() { return eng::Random::Value(); }
inline float Rng(float a, float b) { return eng::Random::Range(a, b); }
inline int Rng(int a, int b) { return eng::Random::Range(a, b); }
inline int RngIn(int a, int b) { return Rng(a, eng::WrapAdd(b, 1)); }
inline float F1() { return Rng(-1.0f, 1.0f); }
inline float Ang() { return Rng(0.0f, 360.0f); }
inline int I() { return Rng(0, 2); }
inline int I1() { return Rng(-1, 2); }
inline int Sign() { return F() < 0.5f ? -1 : 1; }
inline bool B() { return F() < 0.5f; }
inline bool P(float p) { return F() < p; }
inline float N(float n) { return Rng(0.0f, n); }
inline int N(int n) { return Rng(0, eng::WrapAdd(n, 1)); }
inline int Idx(int n) { return Rng(0, n); }
// An index in [0, n) other than i (a negative i excludes n - 1; an i at or past n excludes
// nothing); n < 2 gives 0 without a draw.
int Idx(int i, int n);
VELMOR_NUMBER_FORMS(Rng)
VELMOR_NUMBER_FORMS(N)

template <class T>
T Select(const T& a, const T& b) {
  return F() < 0.5f ? a : b;
}
template <class T>
T Select(float p, const T& a, const T& b) {
  return F() < p ? a : b;
}

eng::Quaternion R();
eng::Quaternion Ru();
// A turn about the vertical axis: Euler (0, Rng(0, 360), 0).
eng::Quaternion Ry();
eng::Vector3 OnUnitSphere();
eng::Vector3 InUnitSphere();
eng::Vector2 InUnitCircle();
// InUnitCircle scaled to length 1; the zero vector for a point of length 1e-5 or less.
eng::Vector2 OnUnitCircle();
// A point of the box with corners a and b (x, then y, then z).
eng::Vector3 Pos(eng::Vector3 a, eng::Vector3 b);
eng::Vector3 CenSz(eng::Vector3 cen, eng::Vector3 sz);
// Red, green, blue each F; alpha 1.
eng::Color C();
eng::Color Ca();
// Hue, saturation, value, then alpha, each min + (max - min) * F (four draws).
eng::Color ColHsv(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin, float aMax);
eng::Color ColHsv(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax);
eng::Color ColHsv(float hMin, float hMax, float sMin, float sMax);
eng::Color ColHsv(float hMin, float hMax);

// Uniform picks; an empty sequence raises eng::ArgumentOutOfRange.
template <class T>
T List(const std::vector<T>& lis) {
  return ItemAt(lis, Idx(static_cast<int>(lis.size())));
}
template <class T>
T ListI(int i, const std::vector<T>& lis) {
  return ItemAt(lis, Idx(i, static_cast<int>(lis.size())));
}
// An item unlike e, drawn until one is found; eng::ArgumentError when every item equals e.
template <class T>
T ListE(const T& e, const std::vector<T>& lis) {
  if (!lis.empty() && std::all_of(lis.begin(), lis.end(), [&](const T& item) { return item == e; })) {
    throw eng::ArgumentError("Rnd.ListE: no item differs from the excluded one");
  }
  for (;;) {
    T item = List(lis);
    if (!(item == e)) return item;
  }
}
// n picks: when lis holds at least n items, items unlike every earlier pick (the element type's ==) in the
// order first drawn, until n are picked or no item of lis is unlike all picks; else n draws with repeats. After
// 64 draws per item of lis in a row that find nothing new, the first item of lis unlike all picks is taken.
template <class T>
std::vector<T> List(int n, const std::vector<T>& lis) {
  std::vector<T> result;
  if (n <= 0) return result;
  const std::size_t want = static_cast<std::size_t>(n);
  if (lis.size() >= want) {
    // open[k]: lis[k] is unlike every pick, so a draw of k is taken.
    std::vector<bool> open(lis.size(), true);
    std::size_t openCount = lis.size();
    const std::size_t patience = 64 * lis.size();
    std::size_t misses = 0;
    while (result.size() < want && openCount > 0) {
      std::size_t k = static_cast<std::size_t>(Idx(static_cast<int>(lis.size())));
      if (!open[k]) {
        if (++misses < patience) continue;
        k = static_cast<std::size_t>(std::find(open.begin(), open.end(), true) - open.begin());
      }
      misses = 0;
      result.push_back(lis[k]);
      for (std::size_t j = 0; j < lis.size(); ++j) {
        if (open[j] && result.back() == lis[j]) {
          open[j] = false;
          --openCount;
        }
      }
    }
  } else {
    for (std::size_t k = 0; k < want; ++k) result.push_back(List(lis));
  }
  return result;
}

template <class T>
T Arr(const std::vector<T>& arr) {
  return List(arr);
}
template <class T>
T ArrI(int i, const std::vector<T>& arr) {
  return ListI(i, arr);
}
template <class T>
T ArrE(const T& e, const std::vector<T>& arr) {
  return ListE(e, arr);
}
template <class T>
std::vector<T> Arr(int n, const std::vector<T>& arr) {
  return List(n, arr);
}
// Weighted pick with one draw: the first item whose running share of the weight sum reaches the
// draw, else the last; an empty array gives T{} without a draw.
template <class T>
T Arr(const std::vector<std::pair<T, float>>& arr) {
  if (arr.empty()) return T{};
  const float f = F();
  float sum = 0.0f;
  for (const auto& entry : arr) sum += entry.second;
  float share = 0.0f;
  for (const auto& entry : arr) {
    share += entry.second / sum;
    if (f <= share) return entry.first;
  }
  return arr.back().first;
}

// One of T's declared values (one entry per declared name), equally likely.
template <eng::TabledEnum T>
T Enum() {
  std::vector<T> values = eng::detail::EnumTable<T>().declaredValues;
  std::stable_sort(values.begin(), values.end());
  return List(values);
}

}  // namespace Velmor::Rnd
