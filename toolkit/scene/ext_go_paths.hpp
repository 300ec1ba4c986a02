#pragma once
// ExtGo, path lookups: down by child indices, digit text or names, up by levels or by name, up then down,
// and across to siblings. Each lookup has six forms: the transform reached; its scene object (suffix Go); its
// component (the generic form, plain lookup); and setting its active flag (Active, Hide, Show). Reaching null
// and then stepping or taking the object raises NullReference; an index outside the children raises
// ArgumentOutOfRange. A digit text is cut at runs of non-digits ("1/0", "1 0" and "1.0" are child 0 of child 1);
// one that starts or ends with a separator raises FormatError before any step.
#include <array>
#include <concepts>
#include <span>
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "toolkit/scene/ext_go_components.hpp"

namespace Velmor::ExtGo {

namespace detail {

template <class T>
concept PathName = std::convertible_to<const T&, std::u16string_view>;

eng::Ref<eng::Transform> ChildAt(eng::Ref<eng::Transform> tf, std::span<const int> childs);
eng::Ref<eng::Transform> ChildAt(eng::Ref<eng::Transform> tf, std::u16string_view childs);
eng::Ref<eng::Transform> ChildNamed(eng::Ref<eng::Transform> tf, std::span<const std::u16string_view> childs);
eng::Ref<eng::Transform> ParentAt(eng::Ref<eng::Transform> tf, int par);
eng::Ref<eng::Transform> ParentNamed(eng::Ref<eng::Transform> tf, std::u16string_view par);
inline eng::Ref<eng::SceneObject> GoOf(const eng::Ref<eng::Transform>& tf) { return tf->GetSceneObject(); }

template <std::integral... I>
std::array<int, sizeof...(I)> Indices(I... childs) {
  return {static_cast<int>(childs)...};
}
template <PathName... N>
std::array<std::u16string_view, sizeof...(N)> Names(const N&... childs) {
  return {std::u16string_view(childs)...};
}

}  // namespace detail

// Transform forms.
template <std::integral... I>
eng::Ref<eng::Transform> Child(const detail::Go& a, I... childs) {
  return detail::ChildAt(a->GetTransform(), detail::Indices(childs...));
}
inline eng::Ref<eng::Transform> Child(const detail::Go& a, std::u16string_view childs = u"") {
  return detail::ChildAt(a->GetTransform(), childs);
}
template <detail::PathName... N>
eng::Ref<eng::Transform> ChildName(const detail::Go& a, const N&... childs) {
  return detail::ChildNamed(a->GetTransform(), detail::Names(childs...));
}
inline eng::Ref<eng::Transform> Par(const detail::Go& a, int par = 0) {
  return detail::ParentAt(a->GetTransform(), par);
}
inline eng::Ref<eng::Transform> ParName(const detail::Go& a, std::u16string_view par) {
  return detail::ParentNamed(a->GetTransform(), par);
}
template <std::integral... I>
eng::Ref<eng::Transform> ParChild(const detail::Go& a, int par = 0, I... childs) {
  return detail::ChildAt(Par(a, par), detail::Indices(childs...));
}
inline eng::Ref<eng::Transform> ParChild(const detail::Go& a, int par = 0, std::u16string_view childs = u"") {
  return detail::ChildAt(Par(a, par), childs);
}
template <detail::PathName... N>
eng::Ref<eng::Transform> ParChildName(const detail::Go& a, std::u16string_view par, const N&... childs) {
  return detail::ChildNamed(ParName(a, par), detail::Names(childs...));
}
inline eng::Ref<eng::Transform> Sib(const detail::Go& a, int sib = 0) {
  return a->GetTransform()->Parent()->GetChild(sib);
}
inline eng::Ref<eng::Transform> SibName(const detail::Go& a, std::u16string_view sib) {
  return a->GetTransform()->Parent()->Find(sib);
}

// The object, component and activation forms of each lookup, from its transform form. TPARAMS are the
// lookup's template parameters, PARAMS its parameters after a, ARGS the names passed on.
#define VELMOR_EXTGO_UNPAREN(...) __VA_ARGS__
#define VELMOR_EXTGO_TEMPLATE(...) __VA_OPT__(template <__VA_ARGS__>)
#define VELMOR_EXTGO_TEMPLATE_T(...) template <class T __VA_OPT__(, ) __VA_ARGS__>
#define VELMOR_EXTGO_PATH_FORMS(Name, TPARAMS, PARAMS, ARGS)                                               \
  VELMOR_EXTGO_TEMPLATE TPARAMS inline eng::Ref<eng::SceneObject> Name##Go(                                      \
      const detail::Go& a VELMOR_EXTGO_UNPAREN PARAMS) {                                                  \
    return detail::GoOf(Name(a VELMOR_EXTGO_UNPAREN ARGS));                                               \
  }                                                                                                       \
  VELMOR_EXTGO_TEMPLATE_T TPARAMS inline eng::Ref<T> Name(const detail::Go& a VELMOR_EXTGO_UNPAREN PARAMS) {     \
    return Gc<T>(Name##Go(a VELMOR_EXTGO_UNPAREN ARGS));                                                  \
  }                                                                                                       \
  VELMOR_EXTGO_TEMPLATE TPARAMS inline void Name##Active(const detail::Go& a,                                    \
                                                  bool active VELMOR_EXTGO_UNPAREN PARAMS) {              \
    Name##Go(a VELMOR_EXTGO_UNPAREN ARGS)->SetActive(active);                                             \
  }                                                                                                       \
  VELMOR_EXTGO_TEMPLATE TPARAMS inline void Name##Hide(const detail::Go& a VELMOR_EXTGO_UNPAREN PARAMS) {        \
    Name##Go(a VELMOR_EXTGO_UNPAREN ARGS)->SetActive(false);                                              \
  }                                                                                                       \
  VELMOR_EXTGO_TEMPLATE TPARAMS inline void Name##Show(const detail::Go& a VELMOR_EXTGO_UNPAREN PARAMS) {        \
    Name##Go(a VELMOR_EXTGO_UNPAREN ARGS)->SetActive(true);                                               \
  }

VELMOR_EXTGO_PATH_FORMS(Child, (std::integral... I), (, I... childs), (, childs...))
VELMOR_EXTGO_PATH_FORMS(Child, (), (, std::u16string_view childs = u""), (, childs))
VELMOR_EXTGO_PATH_FORMS(ChildName, (detail::PathName... N), (, const N&... childs), (, childs...))
VELMOR_EXTGO_PATH_FORMS(Par, (), (, int par = 0), (, par))
VELMOR_EXTGO_PATH_FORMS(ParName, (), (, std::u16string_view par), (, par))
VELMOR_EXTGO_PATH_FORMS(ParChild, (std::integral... I), (, int par = 0, I... childs), (, par, childs...))
VELMOR_EXTGO_PATH_FORMS(ParChild, (), (, int par = 0, std::u16string_view childs = u""), (, par, childs))
VELMOR_EXTGO_PATH_FORMS(ParChildName, (detail::PathName... N), (, std::u16string_view par, const N&... childs),
                        (, par, childs...))
VELMOR_EXTGO_PATH_FORMS(Sib, (), (, int sib = 0), (, sib))
VELMOR_EXTGO_PATH_FORMS(SibName, (), (, std::u16string_view sib), (, sib))

#undef VELMOR_EXTGO_PATH_FORMS
#undef VELMOR_EXTGO_TEMPLATE_T
#undef VELMOR_EXTGO_TEMPLATE
#undef VELMOR_EXTGO_UNPAREN

}  // namespace Velmor::ExtGo
