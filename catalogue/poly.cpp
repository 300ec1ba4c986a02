/*
 * Turns a catalogue identifier into an ordered list of resource paths and loads the first that
 * yields an object. PfPaths picks the folder list by the identifier's type, SearchPaths expands it
 * through the pack's row of PathDic, and FirstLoaded probes the results, so folder order in the
 * table decides which template wins. Escape-token replacement and a walk down the hierarchy by
 * child indices stand beside this search.
 */
#include "catalogue/poly.hpp"

#include "engine/core/transform.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/scene/app_loading.hpp"

namespace Polygon {

namespace {

using eng::String;
using Velmor::ExtStr::Rpl;

std::vector<String> SearchPaths(const std::optional<PolyName>& n, PolyDataPath::List PolyDataPath::*list) {
  std::vector<String> paths;
  if (!n) return paths;
  const PolyDataPath* row = Poly::Row(Poly::PathDic(), n->pack);
  if (row == nullptr || !(row->*list)) return paths;
  // An empty pf leaves a doubled slash, which Rpl folds: "Pack//Folder/Name" becomes
  // "Pack/Folder/Name".
  for (const String& folder : *(row->*list))
    paths.push_back(Rpl(eng::EnumName(n->pack) + u"/" + row->pf + u"/" + folder + u"/" + n->name, u"//", u"/"));
  return paths;
}

eng::Ref<eng::SceneObject> FirstLoaded(const std::vector<String>& paths) {
  for (const String& path : paths)
    if (auto pf = Velmor::A::LoadGo(path); !pf.IsNull()) return pf;
  return nullptr;
}

}  // namespace

String Poly::ReplaceName(std::u16string_view name) {
  String text(name);
  // Each row works on the text left by the rows before it, so reordering the table can change the
  // result.
  for (const auto& [token, replacement] : ReplaceDic())
    if (Velmor::ExtStr::Idx(text, token) >= 0) text = Rpl(text, token, replacement);
  return text;
}

eng::Ref<eng::SceneObject> Poly::ChildGo(const eng::Ref<eng::SceneObject>& a, std::u16string_view path) {
  eng::Ref<eng::Transform> tf = a->GetTransform();
  for (const int index : Velmor::ExtStr::IntArr(path)) {
    if (index >= tf->ChildCount()) return nullptr;
    tf = tf->GetChild(index);
  }
  return tf->GetSceneObject();
}

std::vector<String> Poly::PfPaths(PolyChr chr) { return SearchPaths(PolyName::Crt(chr), &PolyDataPath::chrs); }
std::vector<String> Poly::PfPaths(PolyAtc atc) { return SearchPaths(PolyName::Crt(atc), &PolyDataPath::chrAtcs); }
std::vector<String> Poly::PfPaths(PolyWep wep) { return SearchPaths(PolyName::Crt(wep), &PolyDataPath::weps); }
eng::Ref<eng::SceneObject> Poly::Pf(PolyChr chr) { return FirstLoaded(PfPaths(chr)); }
eng::Ref<eng::SceneObject> Poly::Pf(PolyAtc atc) { return FirstLoaded(PfPaths(atc)); }
eng::Ref<eng::SceneObject> Poly::GetWep(PolyWep wep) { return FirstLoaded(PfPaths(wep)); }

}  // namespace Polygon
