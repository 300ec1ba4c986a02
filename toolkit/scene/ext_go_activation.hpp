#pragma once
// ExtGo, activation and tags.
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/scene/tags.hpp"

namespace Velmor::ExtGo {

inline void Active(const detail::Go& a, bool active) { a->SetActive(active); }
inline void Show(const detail::Go& a) { a->SetActive(true); }
inline void Hide(const detail::Go& a) { a->SetActive(false); }
// a's own flag; false when a is not present.
inline bool IsAct(const detail::Go& a) { return a.Present() && a->ActiveSelf(); }

inline bool Tag(const detail::Go& a, std::u16string_view tag) { return a->CompareTag(tag); }
inline bool Tag(const detail::Go& a, Velmor::Tag tag) { return a->CompareTag(ExtTypeCast::tS(tag)); }

}  // namespace Velmor::ExtGo
