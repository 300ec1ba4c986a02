/*
 * Converts point lists between 2D and 3D by running a small per-point function over the input and
 * collecting the results in a new list, in the same order.
 */
#include "toolkit/data/collection_casts.hpp"

namespace Velmor::ExtTypeCast {

namespace {

// Out comes first because it can't be deduced and callers must name it.
template <class Out, class In, class F>
std::vector<Out> Map(const std::vector<In>& a, F f) {
  std::vector<Out> out;
  out.reserve(a.size());
  for (const In& v : a) out.push_back(f(v));
  return out;
}

}  // namespace

std::vector<eng::Vector2> ListV2(const std::vector<eng::Vector3>& a) {
  return Map<eng::Vector2>(a, [](eng::Vector3 v) { return eng::Vector2(v.x, v.y); });
}
std::vector<eng::Vector2> ListXz(const std::vector<eng::Vector3>& a) {
  return Map<eng::Vector2>(a, [](eng::Vector3 v) { return eng::Vector2(v.x, v.z); });
}
std::vector<eng::Vector3> ListV3(const std::vector<eng::Vector2>& a) {
  return Map<eng::Vector3>(a, [](eng::Vector2 v) { return eng::Vector3(v.x, v.y, 0.0f); });
}
// The 2D y becomes the 3D z: (1, 2) at height 5 gives (1, 5, 2).
std::vector<eng::Vector3> ListXz(const std::vector<eng::Vector2>& a, float y) {
  return Map<eng::Vector3>(a, [y](eng::Vector2 v) { return eng::Vector3(v.x, y, v.y); });
}

}  // namespace Velmor::ExtTypeCast
