/*
 * Turns enum values into asset paths and places the prefabs they name. The path helpers join a
 * folder, an optional Snow/ subfolder and a name prefix, and the material getters load what such a
 * path names. Place is the shared last step: it loads the prefab and creates it with a pose, a
 * parent and a material.
 */
#include "catalogue/builders/poly_knights.hpp"
#include "toolkit/scene/app_loading.hpp"

using Polygon::Poly;
using Velmor::Tf;

eng::String PolyKnights::MatPath(Mat mt) { return u"PolygonKnights/Materials/PolyKnights_Mat" + eng::EnumName(mt); }
PolyKnights::Mtl PolyKnights::GetMat(Mat mt) { return Velmor::A::Load<eng::Material>(MatPath(mt)); }
eng::String PolyKnights::MatChrPath(MatChr mt) {
  return u"PolygonKnights/Materials/PolyKnights_Character_Mat_" + eng::EnumName(mt);
}
PolyKnights::Mtl PolyKnights::GetMatChr(MatChr mt) { return Velmor::A::Load<eng::Material>(MatChrPath(mt)); }

eng::String PolyKnights::EnvPf(std::u16string_view s, bool isSnow) {
  return u"PolygonKnights/Prefabs/Environments/" + eng::String(isSnow ? u"Snow/" : u"") + u"SM_Env_" + eng::String(s);
}
eng::String PolyKnights::BldPf(std::u16string_view s, bool isSnow) {
  return u"PolygonKnights/Prefabs/Buildings/" + eng::String(isSnow ? u"Snow/" : u"") + u"SM_Bld_" + eng::String(s);
}

PolyKnights::Go PolyKnights::CrtNature(const Tr& parTf, const Tf& tf, Nature nature, bool isSnow, Mat mt) {
  // Values from Cliff_01 on are placed without snow, whatever isSnow says, so the order of Nature
  // decides which pieces look for a _Snow prefab.
  const bool snowy = isSnow && nature < Nature::Cliff_01;
  const eng::String name = eng::EnumName(nature) + (snowy ? u"_Snow" : u"");
  return Place(EnvPf(name, snowy), tf, parTf, GetMat(mt));
}

PolyKnights::Go PolyKnights::CrtOther(const Tr& parTf, Vector3 p, float ry, Other other, bool isSnow, Mat mt) {
  const eng::String name = eng::EnumName(other) + (isSnow ? u"_Snow" : u"");
  return Place(BldPf(name, isSnow), Tf::PR(p, ry), parTf, GetMat(mt));
}

PolyKnights::Go PolyKnights::Place(std::u16string_view path, const Tf& pose, const Tr& par, const Mtl& mat) {
  return Poly::CrtPfGo(Poly::LoadPf(path), pose, par, mat);
}

// An index outside 0 to 3 gives 0, which callers treat as straight on, and never reaches DirCor.
int PolyKnights::Turn(int d1, int d2) noexcept {
  const auto isDir = [](int d) { return d >= 0 && d < 4; };
  return isDir(d1) && isDir(d2) ? Poly::DirCor(d1, d2) : 0;
}

eng::String PolyKnights::StyleSuffix(Ct type) { return type == Ct::Block ? u"" : u"_" + eng::EnumName(type); }
eng::String PolyKnights::LiteSuffix(Ct type) { return type == Ct::Lite ? u"_Lite" : u""; }
