#pragma once
// The catalogue's records: weapon poses, animation data, attachment, character and weapon placements, effect
// colours and a pack's folder layout. Setters change the record they are called on and give it back, so that a
// table row is a copy of a preset (C) followed by a chain of setters.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/poly_enums.hpp"
#include "engine/core/text.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/data/tree_data.hpp"

namespace Polygon {

// A hold or put-away pose of a weapon on a bone.
struct WepPutData {
  eng::Vector3 p;
  eng::Vector3 r;
  eng::Vector3 r2;
  PolyBodyPart part;

  WepPutData(eng::Vector3 p_, eng::Vector3 r_, PolyBodyPart part_) : p(p_), r(r_), part(part_) {}
  WepPutData(eng::Vector3 p_, eng::Vector3 r_, eng::Vector3 r2_, PolyBodyPart part_)
      : p(p_), r(r_), r2(r2_), part(part_) {}
};

// The catalogue's data for one animation: weapon rotation and character yaw while it plays, and for an action
// row the action's effects, points, bone, waits, weapon pose and follow-up animation.
class AnimData {
 public:
  eng::Vector3 wepRot;
  float chrRotY = 0.0f;
  PolyFX fx = PolyFX::Null;
  PolyFX fx2 = PolyFX::Null;
  eng::Vector3 p;
  eng::Vector3 p2;
  PolyBodyPart part = PolyBodyPart::Null;
  float t = 0.0f;
  float t2 = 0.0f;
  const WepPutData* wpd = nullptr;  // a preset, shared
  Anim a2 = Anim::Null;
  Anim type = Anim::Null;

  AnimData() = default;
  explicit AnimData(eng::Vector3 wepRot_) : wepRot(wepRot_) {}
  AnimData(float x, float y, float z) : wepRot(x, y, z) {}
  explicit AnimData(float chrRotY_) : chrRotY(chrRotY_) {}
  AnimData(eng::Vector3 wepRot_, float chrRotY_) : wepRot(wepRot_), chrRotY(chrRotY_) {}

  AnimData C() const { return *this; }

  AnimData& ChrRotY(float y);
#define POLY_ANIM_YAWS(X) \
  X(Y_60, -60) X(Y_40, -40) X(Y_20, -20) X(Y_15, -15) X(Y_10, -10) X(Y_5, -5) X(Y5, 5) X(Y10, 10) X(Y15, 15) \
  X(Y20, 20) X(Y25, 25) X(Y30, 30) X(Y35, 35) X(Y40, 40) X(Y45, 45) X(Y50, 50) X(Y55, 55) X(Y60, 60)         \
  X(Y65, 65) X(Y70, 70) X(Y75, 75) X(Y80, 80) X(Y85, 85) X(Y90, 90)
#define POLY_ANIM_YAW(name, yaw) \
  AnimData& name() { return ChrRotY(yaw); }
  POLY_ANIM_YAWS(POLY_ANIM_YAW)
#undef POLY_ANIM_YAW
#undef POLY_ANIM_YAWS
  AnimData& WepRot(float x, float y, float z) { return WepRot(eng::Vector3(x, y, z)); }
  AnimData& WepRot(eng::Vector3 rot);
  AnimData& MagicAttack(PolyFX fx_, eng::Vector3 p_, float t_, float t2_, PolyFX fx2_, eng::Vector3 p2_,
                        PolyBodyPart part_);
  AnimData& DisarmEquip(const WepPutData& wpd_, float t_, float t2_, eng::Vector3 p_, eng::Vector3 p2_, Anim a2_);
  AnimData& ThrowGrenade(float t_, float t2_);
  AnimData& QuorinMage(eng::Vector3 p_);
};

// Setters of a local position, rotation and scale held in a record's own Tf.
template <class Self>
class TfSetters {
 public:
  Self& P(float x, float y, float z) { return SetP({x, y, z}); }
  Self& Pxy(float x, float y) { return SetP({x, y, Tf()->p.z}); }
  Self& Pxz(float x, float z) { return SetP({x, Tf()->p.y, z}); }
  Self& Pyz(float y, float z) { return SetP({Tf()->p.x, y, z}); }
  Self& Px(float x) { return SetP({x, Tf()->p.y, Tf()->p.z}); }
  Self& Py(float y) { return SetP({Tf()->p.x, y, Tf()->p.z}); }
  Self& Pz(float z) { return SetP({Tf()->p.x, Tf()->p.y, z}); }
  Self& R(float x, float y, float z) { return SetR({x, y, z}); }
  Self& Rxy(float x, float y) { return SetR({x, y, Tf()->r.z}); }
  Self& Rxz(float x, float z) { return SetR({x, Tf()->r.y, z}); }
  Self& Ryz(float y, float z) { return SetR({Tf()->r.x, y, z}); }
  Self& Rx(float x) { return SetR({x, Tf()->r.y, Tf()->r.z}); }
  Self& Ry(float y) { return SetR({Tf()->r.x, y, Tf()->r.z}); }
  Self& Rz(float z) { return SetR({Tf()->r.x, Tf()->r.y, z}); }
  Self& S(float x, float y, float z) {
    Tf()->s = {x, y, z};
    return self();
  }
  Self& S(float v) { return S(v, v, v); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Velmor::Tf& Tf() { return self().tf; }
  Self& SetP(eng::Vector3 p) {
    Tf()->p = p;
    return self();
  }
  Self& SetR(eng::Vector3 r) {
    Tf()->r = r;
    return self();
  }
};

// Where an attachment sits: on a bone (None: the character's root) at tf, created from its template (isCrt) or
// shown as a child the character already has.
class PolyAtcData : public TfSetters<PolyAtcData> {
 public:
  PolyBodyPart part;
  Velmor::Tf tf;
  bool isCrt = true;

  explicit PolyAtcData(PolyBodyPart part_) : part(part_) {}
  // A copy holds its own Tf.
  PolyAtcData(const PolyAtcData& data) : part(data.part), tf(data.tf.Cn()), isCrt(data.isCrt) {}
  PolyAtcData& operator=(const PolyAtcData& data) {
    part = data.part;
    tf = data.tf.Cn();
    isCrt = data.isCrt;
    return *this;
  }

  PolyAtcData C() const { return *this; }
  // Shown, not created.
  PolyAtcData& Show() {
    isCrt = false;
    return *this;
  }
  PolyAtcData& show() { return Show(); }
};

// The uniform scale given to a character's parent object.
class PolyChrData {
 public:
  float s = 1.0f;

  PolyChrData C() const { return *this; }
  PolyChrData& S(float s_) {
    s = s_;
    return *this;
  }
};

// How a weapon is held and where it sits in its holder.
class PolyWepData : public TfSetters<PolyWepData> {
 public:
  WepType wepType;
  Velmor::Tf tf;

  explicit PolyWepData(WepType wepType_) : wepType(wepType_) {}
  PolyWepData(const PolyWepData& data) : wepType(data.wepType), tf(data.tf.Cn()) {}
  PolyWepData& operator=(const PolyWepData& data) {
    wepType = data.wepType;
    tf = data.tf.Cn();
    return *this;
  }

  PolyWepData C() const { return *this; }
};

using ColourTree = std::shared_ptr<Velmor::TreeData<eng::String>>;

// The start colours of one effect: the tree is shared by its copies and never changed.
class PolyFXData {
 public:
  ColourTree datas;

  PolyFXData C() const { return *this; }
  PolyFXData& Set(ColourTree datas_) {
    datas = std::move(datas_);
    return *this;
  }
};

// The folder layout of one pack: its template folder and ordered sub-folder lists (absent until set).
class PolyDataPath {
 public:
  using List = std::optional<std::vector<eng::String>>;
  using Texts = std::initializer_list<std::u16string_view>;

  eng::String pf = u"Prefabs";
  List chrs, chrAtcs, weps, wepAtcs, vehs, vehAtcs, blds, envs, itms, prps, fxs;

  static PolyDataPath Pf(std::u16string_view pf);
#define POLY_DATA_PATH_LISTS(X)                                                                                     \
  X(Chrs, Chr, chrs) X(ChrAtcs, ChrAtc, chrAtcs) X(Weps, Wep, weps) X(WepAtcs, WepAtc, wepAtcs) X(Vehs, Veh, vehs) \
  X(VehAtcs, VehAtc, vehAtcs) X(Blds, Bld, blds) X(Envs, Env, envs) X(Itms, Itm, itms) X(Prps, Prp, prps)          \
  X(Fxs, Fx, fxs)
#define POLY_DATA_PATH_BUILDERS(Static, Instance, field) \
  static PolyDataPath Static(Texts texts) {              \
    PolyDataPath data;                                   \
    return std::move(data.Instance(texts));              \
  }                                                      \
  PolyDataPath& Instance(Texts texts) { return SetList(field, texts); }
  POLY_DATA_PATH_LISTS(POLY_DATA_PATH_BUILDERS)
#undef POLY_DATA_PATH_BUILDERS
#undef POLY_DATA_PATH_LISTS

 private:
  PolyDataPath& SetList(List& list, Texts texts);
};

// Records beside the PolygonMiniPack and SimplePack lists; they hold nothing.
struct PolyMini {};
struct Simple {};

// A catalogue identifier read back as its pack and the asset's file name.
struct PolyName {
  PolyPack pack;
  eng::String name;

  PolyName(PolyPack pack_, eng::String name_) : pack(pack_), name(std::move(name_)) {}

  // Nothing for a value name without "_" (the Null values) or whose first part names no pack.
  template <eng::TabledEnum E>
  static std::optional<PolyName> Crt(E obj) {
    return Crt(eng::EnumName(obj));
  }
  static std::optional<PolyName> Crt(std::u16string_view valueName);
};

}  // namespace Polygon
