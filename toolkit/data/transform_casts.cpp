#include "toolkit/data/transform_casts.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/scene_object.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor::ExtTypeCast {

namespace {

// Fixed-point with one decimal; NaN and infinities in the invariant culture's symbols.
eng::String OneDecimal(float value) {
  const Culture& invariant = Culture::Invariant();
  if (std::isnan(value)) return invariant.nanSymbol;
  if (std::isinf(value)) return value < 0.0f ? invariant.negativeSign + invariant.infinitySymbol : invariant.infinitySymbol;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
  return eng::FromUtf8(buffer);
}

eng::String OneDecimal(eng::Vector3 v) {
  return u"(" + OneDecimal(v.x) + u", " + OneDecimal(v.y) + u", " + OneDecimal(v.z) + u")";
}

}  // namespace

::Velmor::Tf Tf(const eng::Transform& a, eng::Space spc, bool isName) {
  eng::String name = isName ? a.GetSceneObject()->Name() : eng::String();
  if (spc == eng::Space::Self) return ::Velmor::Tf(std::move(name), a.LocalPosition(), a.LocalEulerAngles(), a.LocalScale());
  return ::Velmor::Tf(std::move(name), a.Position(), a.EulerAngles(), a.LossyScale());
}

eng::String S(const eng::Transform& a, eng::Space spc, bool isName) { return S(Tf(a, spc, isName), isName); }

eng::String S(const ::Velmor::Tf& a, bool isName) {
  return (isName ? a->n : eng::String()) + u"(" + OneDecimal(a->p) + u", " + OneDecimal(a->r) + u", " +
         OneDecimal(a->s) + u")";
}

}  // namespace Velmor::ExtTypeCast
