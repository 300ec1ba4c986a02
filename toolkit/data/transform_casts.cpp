/*
 * Copies a transform's pose into a record and writes records as text. The transform overload of S
 * goes through Tf and the record overload, so both share one layout, whose "((" and "), (" marks
 * ExtStr::Tf relies on to read it back.
 */
#include "toolkit/data/transform_casts.hpp"

#include "engine/core/scene_object.hpp"
#include "toolkit/values/float_text.hpp"

namespace Velmor::ExtTypeCast {

namespace {

// Each part fixed-point with one decimal, in the invariant culture.
eng::String OneDecimal(eng::Vector3 v) {
  return u"(" + FormatNumber(v.x, u"F1") + u", " + FormatNumber(v.y, u"F1") + u", " + FormatNumber(v.z, u"F1") + u")";
}

}  // namespace

::Velmor::Tf Tf(const eng::Transform& a, eng::Space spc, bool isName) {
  eng::String name = isName ? a.GetSceneObject()->Name() : eng::String();
  if (spc == eng::Space::Self) return ::Velmor::Tf(std::move(name), a.LocalPosition(), a.LocalEulerAngles(), a.LocalScale());
  return ::Velmor::Tf(std::move(name), a.Position(), a.EulerAngles(), a.LossyScale());
}

eng::String S(const eng::Transform& a, eng::Space spc, bool isName) { return S(Tf(a, spc, isName), isName); }

eng::String S(const ::Velmor::Tf& a, bool isName) {
  // Without isName the text starts at "((", even when the record holds a name.
  return (isName ? a->n : eng::String()) + u"(" + OneDecimal(a->p) + u", " + OneDecimal(a->r) + u", " +
         OneDecimal(a->s) + u")";
}

}  // namespace Velmor::ExtTypeCast
