// Poly's animal placement.
#include <optional>

#include "catalogue/poly.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_activation.hpp"
#include "toolkit/scene/ext_go_materials.hpp"

namespace Polygon {

namespace {

using Go = eng::Ref<eng::SceneObject>;
using Parent = eng::Ref<eng::Transform>;

Go Place(const Parent& parTf, std::u16string_view path) {
  return eng::Instantiate(Poly::LoadPf(path), parTf, false);
}

// The lookup is checked before the renderer is touched, so a path that holds nothing leaves go
// with its materials unchanged.
void SetMat(const Go& go, const eng::String& path) {
  const auto mat = Velmor::A::Load<eng::Material>(path);
  if (mat.IsNull()) throw eng::KeyNotFound("no material at \"" + eng::ToUtf8(path) + "\"");
  Velmor::ExtGo::RenMat(go, mat);
}

}  // namespace

eng::String Poly::PfPath(LowPolyAnimal animal) { return u"LowPolyAnimal/Prefabs/" + eng::EnumName(animal); }

eng::String Poly::Species(PolyArtAnimal animal) {
  const eng::String name = eng::EnumName(animal);
  return name.substr(0, name.find(u'_'));
}

eng::String Poly::PfPath(PolyArtAnimal animal) {
  // The species is the folder and the full enum name the file: a name Ab_Cd would give
  // PolyArtAnimal/Ab/Prefabs/Ab_Cd.
  return u"PolyArtAnimal/" + Species(animal) + u"/Prefabs/" + eng::EnumName(animal);
}

Go Poly::CrtAnimal(const Parent& parTf, LowPolyAnimal animal) { return Place(parTf, PfPath(animal)); }

Go Poly::CrtAnimal(const Parent& parTf, PolyArtAnimal animal, const std::vector<PolyArtAtc>& atcs) {
  Go go = Place(parTf, PfPath(animal));
  const eng::String species = Species(animal);
  // Held back until the loop ends, because the antlers or fangs it colours may come later in the
  // list; the last tusk entry wins.
  std::optional<PolyArtAtc> tusk;
  Go shown;
  for (const PolyArtAtc atc : atcs) {
    const eng::String s = ReplaceName(eng::EnumName(atc));
    const bool isAntlers = Velmor::ExtStr::IsS(s, u"Antlers");
    // The first matching branch decides, and a name that fits none of the tests is taken for a
    // body skin. A missing magic, spots or body child is passed over silently, while a missing
    // material or bone throws.
    if (Velmor::ExtStr::IsS(s, u"Magic")) {
      const Go magic = ChildGo(go, u"1,1");
      if (magic.IsNull()) continue;
      if (atc == PolyArtAtc::Magic_Null) {
        Velmor::ExtGo::Hide(magic);
      } else {
        Velmor::ExtGo::Show(magic);
        SetMat(magic, u"PolyArtAnimal/Materials/" + s);
      }
    } else if (isAntlers || Velmor::ExtStr::IsS(s, u"Fangs")) {
      // The two kinds sit under different bones, so choosing antlers does not hide fangs.
      const std::u16string_view bonePath = isAntlers ? u"CG/Pelvis/Spine/Spine1/Spine2/Neck/Neck1/Head"
                                                     : u"CG/Pelvis/Spine/Spine1/Spine2/Neck/Head/Husks";
      const auto bone = go->GetTransform()->Find(bonePath);
      if (bone.IsNull())
        throw eng::KeyNotFound("no bone \"" + eng::ToUtf8(bonePath) + "\" under " + eng::ToUtf8(go->Name()));
      const std::u16string_view prefix = isAntlers ? u"Antlers" : u"Fangs";
      for (int i = 0; i < bone->ChildCount(); ++i) {
        const Go child = bone->GetChild(i)->GetSceneObject();
        if (!Velmor::ExtStr::IsS(child->Name(), prefix)) continue;
        // Siblings with the same prefix go off, so a later choice replaces an earlier one. When no
        // child has the exact name, the whole group is hidden and shown keeps its former value.
        const bool isOn = child->Name() == s;
        Velmor::ExtGo::Active(child, isOn);
        if (isOn) shown = child;
      }
    } else if (Velmor::ExtStr::IsS(s, u"Boar_Tusk")) {
      tusk = atc;
    } else if (Velmor::ExtStr::IsS(s, u"Spots")) {
      if (const Go spots = ChildGo(go, u"1,2"); !spots.IsNull()) Velmor::ExtGo::Show(spots);
    } else if (const Go body = ChildGo(go, u"1"); !body.IsNull()) {
      SetMat(body, u"PolyArtAnimal/" + species + u"/Materials/" + s);
    }
  }
  // Without antlers or fangs switched on, a tusk entry has no effect.
  if (tusk && !shown.IsNull()) SetMat(shown, u"PolyArtAnimal/Boar/Materials/" + eng::EnumName(*tusk));
  return go;
}

}  // namespace Polygon
