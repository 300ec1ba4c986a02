/*
 * Searches the material slots of one renderer by name, and gathers the materials of all the
 * renderers Gca lists, optionally switching their render mode.
 */
#include "toolkit/scene/ext_go_materials.hpp"

#include "toolkit/data/render_modes.hpp"
#include "toolkit/data/string_ops.hpp"

namespace Velmor::ExtGo {

eng::Ref<eng::Material> MatFindName(const Receiver& a, std::u16string_view name) {
  for (auto& mat : RenMats(a))
    if (ExtStr::IsS(mat->Name(), name)) return mat;
  return nullptr;
}

std::vector<eng::Ref<eng::Material>> MatList(const Receiver& a) {
  std::vector<eng::Ref<eng::Material>> list;
  for (const auto& ren : Gca<eng::Renderer>(a))
    for (auto& mat : ren->Materials()) list.push_back(std::move(mat));
  return list;
}

std::vector<eng::Ref<eng::Material>> MatListTransparent(const Receiver& a) {
  auto list = MatList(a);
  // A material listed twice gets the mode set twice, on the same instance.
  for (const auto& mat : list) ExtOther::RenMode(mat, RenMd::Transparent);
  return list;
}

}  // namespace Velmor::ExtGo
