/*
 * Setters and parsers behind the catalogue's records: the action setters fill an animation's
 * fields and stamp its type, and a value name is split into its pack and an asset name passed
 * through ReplaceName.
 */
#include "catalogue/poly_records.hpp"

#include "catalogue/poly.hpp"
#include "toolkit/data/string_ops.hpp"

namespace Polygon {

AnimData& AnimData::ChrRotY(float y) {
  chrRotY = y;
  return *this;
}

AnimData& AnimData::WepRot(eng::Vector3 rot) {
  wepRot = rot;
  return *this;
}

AnimData& AnimData::MagicAttack(PolyFX fx_, eng::Vector3 p_, float t_, float t2_, PolyFX fx2_, eng::Vector3 p2_,
                                PolyBodyPart part_) {
  fx = fx_;
  p = p_;
  t = t_;
  t2 = t2_;
  fx2 = fx2_;
  p2 = p2_;
  part = part_;
  type = Anim::MagicAttack;
  return *this;
}

AnimData& AnimData::DisarmEquip(const WepPutData& wpd_, float t_, float t2_, eng::Vector3 p_, eng::Vector3 p2_,
                                Anim a2_) {
  // Keeps the address, not a copy, so the pose must outlive this record and its copies.
  wpd = &wpd_;
  t = t_;
  t2 = t2_;
  p = p_;
  p2 = p2_;
  a2 = a2_;
  type = Anim::DisarmEquip;
  return *this;
}

AnimData& AnimData::ThrowGrenade(float t_, float t2_) {
  t = t_;
  t2 = t2_;
  type = Anim::ThrowGrenade;
  return *this;
}

AnimData& AnimData::QuorinMage(eng::Vector3 p_) {
  p = p_;
  type = Anim::QuorinMage;
  return *this;
}

PolyDataPath PolyDataPath::Pf(std::u16string_view pf) {
  PolyDataPath data;
  data.pf = eng::String(pf);
  return data;
}

PolyDataPath& PolyDataPath::SetList(List& list, Texts texts) {
  // Replaces the list as a whole; a second call for the same list does not append.
  list.emplace(texts.begin(), texts.end());
  return *this;
}

std::optional<PolyName> PolyName::Crt(std::u16string_view valueName) {
  // A name without an underscore ends here with no result, before the split.
  if (Velmor::ExtStr::Idx(valueName, u'_') < 0) return std::nullopt;
  auto [pack, name] = Velmor::ExtStr::Split0(valueName, u"_");
  const std::optional<PolyPack> value = eng::EnumParse<PolyPack>(pack);
  if (!value) return std::nullopt;
  return PolyName(*value, eng::String(Poly::ReplaceName(name)));
}

}  // namespace Polygon
