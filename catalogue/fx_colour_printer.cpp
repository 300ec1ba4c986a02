/*
 * Writes one row of dictionary source text for each child of its own object. PrintPs drives the
 * work: it has Do describe the particle colours of a child and its descendants, then pads, sorts
 * and logs the rows.
 */
#include "catalogue/fx_colour_printer.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/values/colour_operations.hpp"

namespace Polygon {

using eng::String;

void Test::PrintPsData() { PrintPs(u"VantorGameArt"); }

void Test::PrintPs(std::u16string_view packName) {
  std::vector<String> lines;
  const eng::Ref<eng::Transform> root = tf();
  for (int i = 0; i < root->ChildCount(); ++i) {
    const eng::Ref<eng::SceneObject> child = root->GetChild(i)->GetSceneObject();
    String tree;
    Do(child, child, tree, true);
    // A child without a particle system comes back as a bare pair of quotes and still needs the
    // wrapper.
    if (!Velmor::ExtStr::IsS(tree, u"new")) tree = u"new TreeData<string>(" + tree + u")";
    const String& name = child->Name();
    lines.push_back(Spc(12) + u"{ PolyFX." + String(packName) + u"_" + name + u"," +
                    Spc(50 - static_cast<int>(name.size())) + u"Pfd.C.Set(" + tree + u") },\n");
  }
  std::sort(lines.begin(), lines.end());
  s.clear();
  for (const String& line : lines) s += line;
  eng::Log::Info(s);
}

void Test::Do(const eng::Ref<eng::SceneObject>& a, const eng::Ref<eng::SceneObject>& b, String& s, bool isTree) {
  if (!a.SameAs(b)) s += u", ";
  const auto ps = a->GetComponent<eng::ParticleSystem>();
  // An object without a particle system ends its branch here, and its children are not visited.
  if (ps.IsNull()) {
    s += u"\"\"";
    return;
  }
  if (isTree) s += u"new TreeData<string>(";
  s += u"\"" + Velmor::ExtC::Hex(ps->Main().startColor.colorMax) + u"\"";
  const eng::Ref<eng::Transform> tf = a->GetTransform();
  bool childTree = false;
  // One child with children of its own is enough to have its siblings' colours wrapped as trees
  // too, even those of leaves.
  for (int i = 0; i < tf->ChildCount(); ++i) childTree = childTree || tf->GetChild(i)->ChildCount() > 0;
  for (int i = 0; i < tf->ChildCount(); ++i) Do(tf->GetChild(i)->GetSceneObject(), b, s, childTree);
  if (isTree) s += u")";
}

String Test::Spc(int n) { return String(static_cast<std::size_t>(std::max(n, 0)), u' '); }

}  // namespace Polygon
