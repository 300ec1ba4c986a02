/*
 * Builds developer texts by appending to strings: a power of 1000 becomes its prefix by table
 * lookup, and a mesh is written section by section, vertex data first, then the faces of each
 * submesh under its material's name.
 */
#include "toolkit/scene/app_exports.hpp"

#include <array>

#include "engine/math/numeric.hpp"
#include "engine/render/renderer.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/values/float_text.hpp"

namespace Velmor::A {

eng::String MetricPrefix(int n) {
  static constexpr std::array<std::u16string_view, 9> kBig{u"", u"k", u"M", u"G", u"T", u"P", u"E", u"Z", u"Y"};
  static constexpr std::array<std::u16string_view, 8> kSmall{u"m", u"\u00B5", u"n", u"p", u"f", u"a", u"z", u"y"};
  // 9 gives "e+27"; WrapMul keeps an extreme n from overflowing as plain signed arithmetic would.
  if (n > 8) return u"e+" + IntText(eng::WrapMul(3, n));
  // The minus sign comes from the number itself: -9 gives "e-27".
  if (n < -8) return u"e" + IntText(eng::WrapMul(3, n));
  if (n >= 0) return eng::String(kBig[static_cast<std::size_t>(n)]);
  // -1 maps to index 0 and -8 to index 7.
  return eng::String(kSmall[static_cast<std::size_t>(-n - 1)]);
}

eng::String MeshStr(const eng::Ref<eng::MeshHolder>& mf) {
  const eng::Ref<eng::Mesh>& mesh = mf->SharedMesh();
  const auto& materials = ExtGo::Gc<eng::Renderer>(mf)->SharedMaterials();
  const auto line = [](std::u16string_view tag, std::initializer_list<float> parts) {
    eng::String s(tag);
    for (float f : parts) s += u' ' + FloatText(f);
    return s + u'\n';
  };
  eng::String s = u"g " + mf->GetSceneObject()->Name() + u"\n";
  for (const auto& v : mesh->Vertices()) s += line(u"v", {v.x, v.y, v.z});
  s += u"\n";
  for (const auto& n : mesh->Normals()) s += line(u"vn", {n.x, n.y, n.z});
  s += u"\n";
  for (const auto& t : mesh->Uv()) s += line(u"vt", {t.x, t.y});
  for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
    // at throws when the renderer has fewer materials than the mesh has submeshes.
    const eng::String& name = materials.at(static_cast<std::size_t>(sub))->Name();
    s += u"\nusemtl " + name + u"\nusemap " + name + u"\n";
    const auto& triangles = mesh->GetTriangles(sub);
    // Whole triples only; one or two leftover indices are dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      s += u"f";
      for (std::size_t k = 0; k < 3; ++k) {
        const eng::String index = IntText(triangles[i + k] + 1);
        s += u' ' + index + u'/' + index + u'/' + index;
      }
      s += u'\n';
    }
  }
  return s;
}

}  // namespace Velmor::A
