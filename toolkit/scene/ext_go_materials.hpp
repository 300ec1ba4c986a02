#pragma once
// ExtGo, renderer materials: the renderer's own instanced materials (a per-renderer copy of the shared one on
// first access) and their colours. The renderer is fetched under Get and used without a test.
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"

namespace Velmor::ExtGo {

inline eng::Ref<eng::Material> RenMat(const Receiver& a) { return Ren(a)->GetMaterial(); }
inline void RenMat(const Receiver& a, const eng::Ref<eng::Material>& mat) { Ren(a)->SetMaterial(mat); }
// Slot order.
inline std::vector<eng::Ref<eng::Material>> RenMats(const Receiver& a) { return Ren(a)->Materials(); }

// The main colour, or the colour property called name.
inline eng::Color RenMatCol(const Receiver& a) { return RenMat(a)->GetColor(); }
inline eng::Color RenMatCol(const Receiver& a, std::string_view name) { return RenMat(a)->GetColor(name); }
inline void RenMatCol(const Receiver& a, eng::Color col) { RenMat(a)->SetColor(col); }
inline void RenMatCol(const Receiver& a, std::string_view name, eng::Color col) { RenMat(a)->SetColor(name, col); }

// The first instanced material whose name begins with name; null when none does.
eng::Ref<eng::Material> MatFindName(const Receiver& a, std::u16string_view name);
// The instanced materials of every renderer that Gca lists, renderer by renderer, slot by slot (a's own
// renderer twice while a is active in the scene).
std::vector<eng::Ref<eng::Material>> MatList(const Receiver& a);
// MatList after switching each entry to the Transparent render mode.
std::vector<eng::Ref<eng::Material>> MatListTransparent(const Receiver& a);

}  // namespace Velmor::ExtGo
