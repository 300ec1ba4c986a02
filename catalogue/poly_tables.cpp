// The catalogue's tables, each built once at its own first use. The rows of the large tables come from
// the generated data (catalogue/poly_rows.hpp); the escape table, the folder layouts, the presets, the action
// rows, the bone paths and the capes are written here.
#include <array>

#include "catalogue/poly.hpp"
#include "catalogue/poly_rows.hpp"

namespace Polygon {

namespace {

using eng::String;
using eng::Vector3;
using B = PolyBodyPart;
using PDP = PolyDataPath;

// A vector keeps the rows in the written order. The double underscore comes last for a pass in
// that order: _lp__rp_ becomes an opening and a closing bracket, while replacing the double
// underscore first would leave _lp rp_, in which neither token can be found.
std::vector<Poly::ReplaceRow> ReplaceRows() {
  return {{u"_ga_", u"`"},  {u"_ti_", u"~"},  {u"_em_", u"!"},   {u"_at_", u"@"},  {u"_ns_", u"#"},   {u"_ds_", u"$"},
          {u"_pe_", u"%"},  {u"_ca_", u"^"},  {u"_am_", u"&"},   {u"_as_", u"*"},  {u"_lp_", u"("},   {u"_rp_", u")"},
          {u"_ms_", u"-"},  {u"_es_", u"="},  {u"_ps_", u"+"},   {u"_lsb_", u"["}, {u"_lcb_", u"{"},  {u"_rsb_", u"]"},
          {u"_rcb_", u"}"}, {u"_rs_", u"\\"}, {u"_vl_", u"|"},   {u"_se_", u";"},  {u"_co_", u":"},   {u"_ap_", u"'"},
          {u"_qu_", u"\""}, {u"_cm_", u","},  {u"_lts_", u"<"},  {u"_dt_", u"."},  {u"_gts_", u">"},  {u"_so_", u"/"},
          {u"_qm_", u" ?"}, {u"__", u" "}};
}

// Each row is one chain on a temporary record. Pf and the static builders with plural names (Chrs)
// start a fresh record, while the singular ones (Wep, Bld) fill the same one and return a
// reference to it; emplace copies the record before the temporary ends with the statement. A
// plural builder or Pf used further along would return a new record and lose what was set before.
std::map<PolyPack, PolyDataPath> PathRows() {
  using P = PolyPack;
  std::map<PolyPack, PolyDataPath> rows;
  rows.emplace(P::PolygonAdventure, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Bld({u"Buildings"})
                                    .Env({u"Environments"}).Itm({u"Items"}).Prp({u"Props"}));
  // The order inside a list is kept, here five weapon folders from Weapons/Guns to
  // Weapons/Vehicle_Weapons. No WepAtc or VehAtc is set, so those lists stay nullopt, which
  // differs from a list that was set.
  rows.emplace(P::PolygonApocalypse, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/Chr_Attach"})
                                     .Wep({u"Weapons/Guns", u"Weapons/Melee", u"Weapons/Misc", u"Weapons/Modular",
                                           u"Weapons/Vehicle_Weapons"})
                                     .Veh({u"Vehicles"}).Bld({u"Buildings"}).Env({u"Environment", u"Generic"})
                                     .Itm({u"Item"}).Prp({u"DeadBodies", u"Props"}).Fx({u"FX/Misc", u"FX/Prefabbed"}));
  rows.emplace(P::PolygonBattleRoyale, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/Attachments"})
                                       .Wep({u"Weapons"}).Bld({u"Buildings"}));
  // One folder may serve several lists: Props is given here for attachments, weapons and props
  // alike, so a folder does not tell by itself which kind an asset is.
  rows.emplace(P::PolygonBossZombies, PDP::Chrs({u""}).ChrAtc({u"CharacterAttachments", u"Props"}).Wep({u"Props"})
                                      .Prp({u"Props"}));
  rows.emplace(P::PolygonCity, PDP::Chrs({u"Characters"}).Veh({u"Vehicles"}).Bld({u"Buildings", u"Buildings/Custom"})
                               .Env({u"Environments", u"Environments/Custom"}).Prp({u"Props"}));
  rows.emplace(P::POLYGONCityCharacters, PDP::Chrs({u""}));
  rows.emplace(P::PolygonConstruction, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/Attachments"})
                                       .Veh({u"Vehicles"}).Bld({u"Buildings"}).Env({u"Environments", u"Generic"})
                                       .Itm({u"Items"}).Prp({u"Props", u"Tools"}));
  rows.emplace(P::PolygonDungeon, PDP::Chrs({u"Characters"}).Wep({u"Weapons"})
                                  .Env({u"Environments/Bones", u"Environments/Floors", u"Environments/Misc",
                                        u"Environments/Optimized", u"Environments/Pillars", u"Environments/Rocks",
                                        u"Environments/Walls", u"Environments/Wood"})
                                  .Itm({u"Items"}).Prp({u"Props", u"Props/Preset"}).Fx({u"FX"}));
  rows.emplace(P::PolygonExplorers, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/Attachments"}).Wep({u"Props"})
                                    .Veh({u"Vehicle"}).Prp({u"Props"}).Fx({u"FX"}));
  rows.emplace(P::PolygonFantasyCharacters, PDP::Chrs({u""}).Wep({u""}));
  rows.emplace(P::PolygonFantasyHeroCharacters, PDP::Chrs({u"Characters_Presets"})
                                                .ChrAtc({u"Characters_ModularParts_Static"}).Wep({u"Weapons"}));
  rows.emplace(P::PolygonFantasyKingdom, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/CharacterAttachments"})
                                         .Wep({u"Weapons"}));
  rows.emplace(P::PolygonFantasyRivals, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Prp({u"Props"}).Fx({u"FX"}));
  rows.emplace(P::PolygonFarm, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters"}).Veh({u"Vehicles"})
                               .VehAtc({u"Vehicles"}).Bld({u"Buildings"}).Env({u"Environments", u"Generic"})
                               .Prp({u"Plants", u"Props"}).Fx({u"FX"}));
  rows.emplace(P::PolygonGangWarfare, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"})
                                      .Bld({u"Buildings"}).Env({u"Generic"}).Prp({u"Props"}).Fx({u"FX"}));
  // This pack has its own template folder, Prefab instead of the default Prefabs. Pf must stand
  // first because it starts the record; the character list then comes from the singular Chr, where
  // the other rows open with Chrs.
  rows.emplace(P::PolygonHeist, PDP::Pf(u"Prefab").Chr({u"Characters"}).ChrAtc({u"Masks"}).Wep({u"Weapons"})
                                .WepAtc({u"Weapons"}).Veh({u"Vehicles"}).Env({u"Environment"}).Itm({u"Items"})
                                .Prp({u"Props"}).Fx({u"FX"}));
  rows.emplace(P::PolygonKnights, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Bld({u"Buildings", u"Buildings/Snow"})
                                  .Env({u"Environments", u"Environments/Snow"}).Prp({u"Props", u"Props/Snow"}));
  rows.emplace(P::PolygonMilitary, PDP::Chrs({u"Characters", u"Characters/Alt_Soldiers"})
                                   .ChrAtc({u"Characters/Attachments", u"Characters/Attachments/Patches"})
                                   .Wep({u"Weapons", u"Weapons/Modular_Presets"})
                                   .WepAtc({u"Weapons/Modular/Attachments", u"Weapons/Modular/Crosshairs",
                                         u"Weapons/Modular/Scopes", u"Weapons/Modular/Weapon_A",
                                         u"Weapons/Modular/Weapon_B"})
                                   .Veh({u"Vehicles", u"Vehicles/Destroyed"}).Bld({u"Buildings"})
                                   .Env({u"Environment", u"Generic"}).Itm({u"Items"})
                                   .Prp({u"Props", u"Props/Debris", u"Props/Military", u"Props/PipeLine",
                                         u"Props/Rugs", u"Props/Signs"})
                                   .Fx({u"FX", u"FX/Decals"}));
  rows.emplace(P::PolygonOffice, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters"}).Bld({u"Buildings"})
                                 .Env({u"Generic"})
                                 .Prp({u"Props/Bathroom", u"Props/Desk Props", u"Props/Exterior",
                                       u"Props/Furniture", u"Props/Kitchen Props", u"Props/Misc",
                                       u"Props/Roof Props", u"Props/Wall Props"}));
  rows.emplace(P::PolygonPirates, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"}).Bld({u"Buildings"})
                                  .Env({u"Environments"}).Itm({u"Items"}).Prp({u"Props"}));
  rows.emplace(P::PolygonPrototype, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters"}).Veh({u"Vehicle"})
                                    .Bld({u"Buildings"}).Env({u"Generic"})
                                    .Itm({u"Icons", u"Other", u"Primitives", u"_NewAssets"}).Prp({u"Props"})
                                    .Fx({u"FX"}));
  rows.emplace(P::PolygonSamurai, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Bld({u"Buildings"})
                                  .Env({u"Environments", u"Snow"}).Prp({u"Props"}).Fx({u"FX"}));
  rows.emplace(P::PolygonSciFiCity, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"})
                                    .Bld({u"Buildings"}).Env({u"Environments"}).Itm({u"Icons"})
                                    .Prp({u"Props", u"Signs"}).Fx({u"FX"}));
  rows.emplace(P::PolygonSciFiSpace, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/Attachments", u"Characters"})
                                     .Wep({u"Weapons"}).Veh({u"Vehicles"}).Bld({u"Buildings"}).Env({u"Environment"})
                                     .Prp({u"Props", u"Signs"}).Fx({u"FX"}));
  rows.emplace(P::PolygonSnow, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters"}).Veh({u"Vehicle"}).Prp({u"Props"})
                               .Fx({u"FX"}));
  rows.emplace(P::PolygonSpy, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"})
                              .Prp({u"Prop"}).Fx({u"FX"}));
  rows.emplace(P::PolygonStarter, PDP::Chrs({u"Characters"}).Env({u""}));
  rows.emplace(P::PolygonTown, PDP::Chrs({u"Characters"}).Veh({u"Vehicles"}).Bld({u"Buildings", u"Buildings/Presets"})
                               .Env({u"Environment", u"Generic"}).Itm({u"Items"}).Prp({u"Props"}));
  rows.emplace(P::PolygonVikings, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"}).Bld({u"Buildings"})
                                  .Env({u"Environments", u"Snow_Variant"}).Prp({u"Props"}).Fx({u""}));
  rows.emplace(P::PolygonWar, PDP::Chrs({u"Characters"}).ChrAtc({u"Characters/Char_Attachments"}).Wep({u"Weapons"})
                              .Veh({u"Vehicles"}).Bld({u"Buildings"}).Env({u"Environments"}).Prp({u"Props"})
                              .Fx({u"FX"}));
  rows.emplace(P::PolygonWestern, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"}).Bld({u"Buildings"})
                                  .Env({u"Environments"}).Prp({u"Props"}).Fx({u"FX"}));
  rows.emplace(P::PolygonWesternFrontier, PDP::Chrs({u"Characters"}).Wep({u"Weapons"}).Veh({u"Vehicles"})
                                          .Bld({u"Buildings"}).Env({u"Environments", u"Generic"}).Prp({u"Props"})
                                          .Fx({u"FX"}));
  rows.emplace(P::PolygonZombies, PDP::Chrs({u""}).Wep({u""}));
  return rows;
}

// Designated initialisers must follow the order in which PolyPresets declares its members, so a
// new preset has to go in the same place in both.
PolyPresets MakePresets() {
  // A pose reads as position, rotation and bone; ArrowData alone has a second rotation before its
  // bone and so takes the four-argument constructor. In the rifle names an underscore before a
  // number stands for a minus, and the third angle is -90 throughout: AdRifleX_15Y30 is (-15, 30,
  // -90), AdRifleX5Y75 is (5, 75, -90).
  return PolyPresets{
      .MeleeUnderarmPutData{{0.3f, -0.22f, -0.05f}, {0, 20, 85}, B::Spine_02},
      .MeleeOverShoulderPutData{{-0.5f, -0.1f, -0.15f}, {180, 160, 80}, B::Spine_02},
      .HandRData{{0.095f, 0.04f, 0}, {0, 60, -90}, B::Hand_R},
      .HandLData{{-0.095f, -0.04f, 0}, {0, 60, 90}, B::Hand_L},
      .Hand2Data{{0.095f, 0.04f, 0}, {30, 60, -90}, B::Hand_R},
      .TorchData{{-0.095f, -0.04f, 0}, {0, -120, -95}, B::Hand_L},
      .TorchPutData{{0, -0.2f, 0.1f}, {0, 160, -90}, B::Spine_02},
      .GreatSwordPutData{{-0.4f, 0.15f, 0.2f}, {180, 30, -90}, B::Spine_03},
      .SwordAndShieldPutData{{-0.15f, 0.1f, 0.2f}, {130, 60, -10}, B::Hips},
      .ShieldData{{-0.25f, 0.05f, 0}, {-70, 180, 0}, B::Elbow_L},
      .BowData{{-0.1f, -0.05f, -0.01f}, {-10, -120, 110}, B::Hand_L},
      .BowPutData{{0.08f, -0.18f, 0.04f}, {160, -15, 95}, B::Spine_02},
      .QuiverPutData{{0, -0.2f, 0}, {-90, 0, 60}, B::Spine_02},
      .ArrowData{{0.1f, 0.05f, 0}, {5, 170, 0}, {-7.5f, 69.5f, 0}, B::Hand_R},
      .Ad = AnimData(),
      .AdLH = AnimData(Poly::RotLH),
      .AdRH = AnimData(Poly::RotRH),
      .Ad2H = AnimData(Poly::Rot2H),
      .AdBow = AnimData(Poly::BowRot),
      .AdTorch = AnimData(Poly::TorchRot),
      .AdSwordIo = AnimData(Poly::SwordIoRot),
      .AdPistolRH = AnimData(Poly::PistolRotRH),
      .AdPistolImpact = AnimData(0, 70, -130),
      .AdPistolLH = AnimData(Poly::PistolRotLH),
      .AdRifleX_15Y30 = AnimData(-15, 30, -90),
      .AdRifleX_15Y45 = AnimData(-15, 45, -90),
      .AdRifleX_15Y60 = AnimData(-15, 60, -90),
      .AdRifleX_15Y70 = AnimData(-15, 70, -90),
      .AdRifleX_5Y45 = AnimData(-5, 45, -90),
      .AdRifleX_5Y60 = AnimData(-5, 60, -90),
      .AdRifleX0Y90 = AnimData(0, 90, -90),
      .AdRifleX5Y75 = AnimData(5, 75, -90),
      .AdRifleX10Y70 = AnimData(10, 70, -90),
      .PadNone = PolyAtcData(B::None),
      .PadHips = PolyAtcData(B::Hips),
      .PadSpine1 = PolyAtcData(B::Spine_01),
      .PadSpine2 = PolyAtcData(B::Spine_02),
      .PadSpine3 = PolyAtcData(B::Spine_03),
      .PadClavicleL = PolyAtcData(B::Clavicle_L),
      .PadShoulderL = PolyAtcData(B::Shoulder_L),
      .PadElbowL = PolyAtcData(B::Elbow_L),
      .PadHandL = PolyAtcData(B::Hand_L),
      .PadClavicleR = PolyAtcData(B::Clavicle_R),
      .PadShoulderR = PolyAtcData(B::Shoulder_R),
      .PadElbowR = PolyAtcData(B::Elbow_R),
      .PadHandR = PolyAtcData(B::Hand_R),
      .PadHead = PolyAtcData(B::Head),
      .PadUpperLegL = PolyAtcData(B::UpperLeg_L),
      .PadLowerLegL = PolyAtcData(B::LowerLeg_L),
      .PadUpperLegR = PolyAtcData(B::UpperLeg_R),
      .PadLowerLegR = PolyAtcData(B::LowerLeg_R),
      .Pcd = PolyChrData(),
      .PwdHandGun = PolyWepData(WepType::HandGun),
      .PwdLongGun = PolyWepData(WepType::LongGun),
      .PwdMiniGun = PolyWepData(WepType::MiniGun),
      .PwdHand = PolyWepData(WepType::Hand),
      .PwdMini = PolyWepData(WepType::Mini),
      .PwdBomb = PolyWepData(WepType::Bomb),
      .PwdShield = PolyWepData(WepType::Shield),
      .PwdAmmo = PolyWepData(WepType::Ammo),
      .PwdArrow = PolyWepData(WepType::Arrow),
      .PwdBow = PolyWepData(WepType::Bow),
      .PwdQuiver = PolyWepData(WepType::Quiver),
      .PwdAttach = PolyWepData(WepType::Attach),
      .PwdHeavyMGun = PolyWepData(WepType::HeavyMGun),
      .Pfd = PolyFXData(),
  };
}

// The generated rows name a preset by id, and the id is an index into this list, so the list must
// keep the order of rows::AtcPreset: moving an entry would put attachments on other bones with no
// error. at() throws std::out_of_range for an id past the last of the 18 entries. The result
// refers into the presets, so callers work on a copy.
const PolyAtcData& AtcPreset(const PolyPresets& p, rows::AtcPreset id) {
  const std::array presets{&p.PadNone,      &p.PadHips,      &p.PadSpine1,   &p.PadSpine2,    &p.PadSpine3,
                           &p.PadClavicleL, &p.PadShoulderL, &p.PadElbowL,   &p.PadHandL,     &p.PadClavicleR,
                           &p.PadShoulderR, &p.PadElbowR,    &p.PadHandR,    &p.PadHead,      &p.PadUpperLegL,
                           &p.PadLowerLegL, &p.PadUpperLegR, &p.PadLowerLegR};
  return *presets.at(static_cast<std::size_t>(id));
}

// Same indexing by id as AtcPreset, over 13 entries in the order of rows::WepPreset. The entries
// differ only in their WepType, so one out of place would give weapons another type with no error.
const PolyWepData& WepPreset(const PolyPresets& p, rows::WepPreset id) {
  const std::array presets{&p.PwdHandGun, &p.PwdLongGun, &p.PwdMiniGun, &p.PwdHand,   &p.PwdMini,
                           &p.PwdBomb,    &p.PwdShield,  &p.PwdAmmo,    &p.PwdArrow,  &p.PwdBow,
                           &p.PwdQuiver,  &p.PwdAttach,  &p.PwdHeavyMGun};
  return *presets.at(static_cast<std::size_t>(id));
}

// The position in this list has to equal the value of the id: 0 picks Ad, 3 picks Ad2H and 18, the
// last, picks AdRifleX10Y70. A new preset therefore needs its id and its entry added at the same
// position.
const AnimData& AnimPreset(const PolyPresets& p, rows::AnimPreset id) {
  const std::array presets{&p.Ad,           &p.AdLH,           &p.AdRH,           &p.Ad2H,           &p.AdBow,
                           &p.AdTorch,      &p.AdSwordIo,      &p.AdPistolRH,     &p.AdPistolImpact, &p.AdPistolLH,
                           &p.AdRifleX_15Y30, &p.AdRifleX_15Y45, &p.AdRifleX_15Y60, &p.AdRifleX_15Y70, &p.AdRifleX_5Y45,
                           &p.AdRifleX_5Y60, &p.AdRifleX0Y90,  &p.AdRifleX5Y75,   &p.AdRifleX10Y70};
  return *presets.at(static_cast<std::size_t>(id));
}

// The row's setters chained on a copy of its preset.
template <class Data>
Data Chain(Data data, std::uint16_t first, std::uint16_t count) {
  using rows::RowSetter;
  // The row owns the slice of rows::setters from first up to, but not including, first + count:
  // first 10 and count 3 apply setters 10, 11 and 12. A count of 0 returns the copy as it came.
  for (std::uint16_t i = first; i < first + count; ++i) {
    const rows::SetterRow& s = rows::setters[i];
    // The slice order matters, since a partial setter keeps the other axes as the steps before
    // left them: P(1, 2, 3) followed by Py(5) gives (1, 5, 3), while the reverse order gives (1,
    // 2, 3).
    switch (s.setter) {
      case RowSetter::P: data.P(s.x, s.y, s.z); break;
      case RowSetter::Pxy: data.Pxy(s.x, s.y); break;
      // A two-axis row packs its values into x and y, whatever the axes: here s.y is the new z, so
      // a row with 1 and 4 sets x to 1 and z to 4 and keeps y.
      case RowSetter::Pxz: data.Pxz(s.x, s.y); break;
      case RowSetter::Pyz: data.Pyz(s.x, s.y); break;
      case RowSetter::Px: data.Px(s.x); break;
      // One-axis rows hold their number in x, even when it goes to y or z.
      case RowSetter::Py: data.Py(s.x); break;
      case RowSetter::Pz: data.Pz(s.x); break;
      case RowSetter::R: data.R(s.x, s.y, s.z); break;
      case RowSetter::Rxy: data.Rxy(s.x, s.y); break;
      case RowSetter::Rxz: data.Rxz(s.x, s.y); break;
      case RowSetter::Ryz: data.Ryz(s.x, s.y); break;
      case RowSetter::Rx: data.Rx(s.x); break;
      case RowSetter::Ry: data.Ry(s.x); break;
      case RowSetter::Rz: data.Rz(s.x); break;
      case RowSetter::S: data.S(s.x, s.y, s.z); break;
    }
  }
  // The attachment and weapon records declare copy operations and no move, so handing back the
  // parameter clones its Tf once more; the result shares no transform with the preset.
  return data;
}

// The action rows, set on the rows of their preset and yaw.
void AddActions(std::map<Anim, AnimData>& anims, const PolyPresets& p) {
  using A = Anim;
  using F = PolyFX;
  // at() throws std::out_of_range when the animation has no row from the generated table, so an
  // action can only extend an existing row, never create one. MagicAttack leaves the weapon
  // rotation and yaw that the row already has; an omitted fx2, p2 or part is written as its
  // default.
  const auto magic = [&anims](A anim, F fx, Vector3 pos, float t, float t2, F fx2 = F::Null, Vector3 p2 = {},
                              B part = B::Null) { anims.at(anim).MagicAttack(fx, pos, t, t2, fx2, p2, part); };
  const F beam = F::PolygonParticles_FX_PowerBeam_01;
  const F draw = F::PolygonParticles_FX_PowerDraw_01;
  const F shoot = F::PolygonParticles_FX_ShardIce_Shooting_01;
  magic(A::Magic_Attack_1H_1, beam, {0, 1.1f, 1}, 0.9f, 0.5f);
  magic(A::Magic_Attack_1H_2, beam, {0, 1.1f, 0.6f}, 0.6f, 0.6f);
  magic(A::Magic_Attack_1H_3, shoot, Poly::AnimShardShootPos, 0.6f, 1.3f);
  magic(A::Magic_Attack_2H_1, beam, {0, 1.1f, 1}, 1.2f, 0.5f);
  magic(A::Magic_Attack_2H_2, beam, {0, 1.1f, 1}, 1.4f, 0.5f);
  magic(A::Magic_Attack_2H_3, beam, {0, 1.1f, 1}, 1.1f, 2.1f);
  magic(A::Magic_Attack_2H_4, beam, {0, 1, 1}, 1, 1.6f);
  magic(A::Magic_Attack_2H_5, beam, {0, 1.4f, 0.5f}, 2, 0.8f, draw, {0, 1.4f, 0.5f});
  magic(A::Magic_Attack_Area_2H_1, shoot, Poly::AnimShardShootPos, 1.5f, 1.3f);
  magic(A::Magic_Attack_Area_2H_2, beam, {0, 1.4f, 0.5f}, 1.5f, 1.1f, draw, {0, 1.4f, 0.5f});
  magic(A::Magic_Cast_Spell_1H_1, F::PolygonParticles_FX_ShardIce_Explosion_01, Poly::AnimShardExpPos, 0.5f, 1.3f);
  magic(A::Magic_Cast_Spell_2H_1, shoot, Poly::AnimShardShootPos, 1, 1.3f);
  magic(A::Spell_1, beam, {0, 1.4f, 1.2f}, 0.8f, 0.8f);
  magic(A::Spell_2, beam, {0.2f, 1.1f, 1.4f}, 1.9f, 1);
  magic(A::Spell_3, beam, {0.35f, 1.3f, 1.2f}, 1.4f, 0.9f);
  magic(A::Spell_4, beam, {0.3f, 1.3f, 0.7f}, 1.4f, 0.9f);
  magic(A::Spell_5, beam, {0, 0.9f, 1}, 1.4f, 1.1f);
  // The one magic row that names a bone: the draw effect comes with Hand_R and a default point,
  // and t is 6 where the other magic rows have at most 2.
  magic(A::Spell_6, beam, {0, 1, 1.5f}, 6, 1, draw, {}, B::Hand_R);

  // The row keeps a pointer to wpd, so the argument has to be a member of the shared presets; a
  // temporary pose would be gone after the call. An omitted a2 means no follow-up.
  const auto disarm = [&anims](A anim, const WepPutData& wpd, float t, float t2, Vector3 pos, Vector3 p2,
                               A a2 = A::Null) { anims.at(anim).DisarmEquip(wpd, t, t2, pos, p2, a2); };
  // Disarming is given the put-away pose (BowPutData on Spine_02) and equipping the held one
  // (BowData on Hand_L). The weapon rows below pair their poses in the same way.
  disarm(A::Longbow_Disarm_Bow, p.BowPutData, 0.4f, 0.55f, {0.07f, 0, 0.03f}, {});
  disarm(A::Longbow_Equip_Bow, p.BowData, 0.25f, 0.55f, {}, {});
  // A two-part action keeps its data on the first animation and names the second as a2; nothing is
  // set here on GreatSword_Draw_2 itself.
  disarm(A::GreatSword_Draw_1, p.Hand2Data, 0.5f, 1, {0.06f, 0, 0}, {0.03f, 0, -0.04f}, A::GreatSword_Draw_2);
  disarm(A::GreatSword_Sheath_1, p.GreatSwordPutData, 0.65f, 1.1f, {0.13f, 0, -0.1f}, {}, A::GreatSword_Sheath_2);
  disarm(A::SwordAndShield_Draw_1, p.HandRData, 0.6f, 0.9f, {}, {-0.06f, 0, 0}, A::SwordAndShield_Draw_2);
  disarm(A::SwordAndShield_Sheath_1, p.SwordAndShieldPutData, 1.1f, 0.9f, {0.07f, 0, 0.04f}, {-0.05f, 0, 0},
         A::SwordAndShield_Sheath_2);
  disarm(A::Melee_Disarm_Over_Shoulder, p.MeleeOverShoulderPutData, 0.8f, 0.9f, {0.09f, 0, -0.14f}, {});
  disarm(A::Melee_Disarm_Underarm, p.MeleeUnderarmPutData, 0.65f, 0.75f, {0.1f, 0, 0}, {});
  disarm(A::Melee_Unarmed_Equip_Over_Shoulder, p.HandRData, 0.7f, 0.75f, {}, {});
  disarm(A::Melee_Unarmed_Equip_Underarm, p.HandRData, 0.65f, 0.6f, {}, {});
  // The two torch rows share one pose and differ only in t2, 0.9 against 1.6. Despite the numbers
  // in their names neither leads to the other: a2 is Null for both.
  disarm(A::Torch_Unarmed_Equip_1, p.TorchData, 0.65f, 0.9f, {}, {});
  disarm(A::Torch_Unarmed_Equip_2, p.TorchData, 0.65f, 1.6f, {}, {});

  anims.at(A::Rifle_Prone_Throw_Grenade).ThrowGrenade(0.7f, 2);
  anims.at(A::Rifle_Crouch_Throw_Grenade).ThrowGrenade(0.6f, 1.27f);
  anims.at(A::Rifle_Throw_Grenade).ThrowGrenade(0.35f, 1.5f);
  anims.at(A::Rifle_Walk_Throw_Grenade).ThrowGrenade(0.55f, 1.47f);
  anims.at(A::Rifle_Run_Throw_Grenade).ThrowGrenade(0.35f, 1.35f);

  // Entries with {} are still needed: QuorinMage also sets the type, and an animation missing from
  // this list would keep type Null even if its point is the default.
  const std::pair<A, Vector3> mage[] = {
      {A::Quorin_RPG_Mage_Combo01_2, {0.08f, 0, 0.02f}},   {A::Quorin_RPG_Mage_Combo01_3, {0.07f, 0, -0.12f}},
      {A::Quorin_RPG_Mage_Combo01_All, {0.45f, 0, -0.28f}}, {A::Quorin_RPG_Mage_Combo02_2, {0.04f, 0, 0.01f}},
      {A::Quorin_RPG_Mage_Combo02_3, {-0.66f, 0, 0.41f}},   {A::Quorin_RPG_Mage_Combo02_All, {-0.35f, 0, 0.22f}},
      {A::Quorin_RPG_Mage_Combo03_2, {0.02f, 0, 0.13f}},    {A::Quorin_RPG_Mage_Combo03_3, {-0.04f, 0, 0.17f}},
      {A::Quorin_RPG_Mage_Combo04_1, {0.17f, 0, -0.1f}},    {A::Quorin_RPG_Mage_Combo04_2, {0.02f, 0, -0.03f}},
      {A::Quorin_RPG_Mage_Combo04_3, {0.2f, 0, 0.01f}},     {A::Quorin_RPG_Mage_Combo04_4, {-0.03f, 0, 0}},
      {A::Quorin_RPG_Mage_Combo04_All, {0.7f, 0, -0.43f}},  {A::Quorin_RPG_Mage_Attack01, {}},
      {A::Quorin_RPG_Mage_Attack02, {}},                    {A::Quorin_RPG_Mage_Attack03, {}},
      {A::Quorin_RPG_Mage_Attack04, {}},                    {A::Quorin_RPG_Mage_Attack05, {}},
      {A::Quorin_RPG_Mage_Attack06, {}},                    {A::Quorin_RPG_Mage_Combo01_1, {}},
      {A::Quorin_RPG_Mage_Combo02_1, {}},                   {A::Quorin_RPG_Mage_Combo03_1, {}},
      {A::Quorin_RPG_Mage_Combo03_All, {}},                 {A::Quorin_RPG_Mage_Skill01, {}},
      {A::Quorin_RPG_Mage_Skill02, {}},                     {A::Quorin_RPG_Mage_Skill03, {}},
      {A::Quorin_RPG_Mage_Skill04, {}},                     {A::Quorin_RPG_Mage_Skill05, {}},
      {A::Quorin_RPG_Mage_Skill06, {}},                     {A::Quorin_RPG_Mage_Skill07, {}}};
  for (const auto& [anim, pos] : mage) anims.at(anim).QuorinMage(pos);
}

// Each bone's chain from Root in both naming schemes.
std::map<PolyBodyPart, std::vector<String>> PartRows() {
  struct Bone {
    B part;
    B parent;
    const char16_t* name;
    const char16_t* lower;
  };
  // A parent must come before its children, because the loop reads the parent's finished path from
  // the map; a child placed first would find no row to extend. PolyBodyPart::Null has no entry, so
  // it is not a key of this table.
  static constexpr Bone bones[] = {
      {B::Root, B::None, u"Root", u"root"},
      {B::Hips, B::Root, u"Hips", u"pelvis"},
      {B::Spine_01, B::Hips, u"Spine_01", u"spine_01"},
      {B::Spine_02, B::Spine_01, u"Spine_02", u"spine_02"},
      {B::Spine_03, B::Spine_02, u"Spine_03", u"spine_03"},
      {B::Clavicle_L, B::Spine_03, u"Clavicle_L", u"clavicle_l"},
      {B::Shoulder_L, B::Clavicle_L, u"Shoulder_L", u"upperarm_l"},
      {B::Elbow_L, B::Shoulder_L, u"Elbow_L", u"lowerarm_l"},
      {B::Hand_L, B::Elbow_L, u"Hand_L", u"hand_l"},
      {B::Clavicle_R, B::Spine_03, u"Clavicle_R", u"clavicle_r"},
      {B::Shoulder_R, B::Clavicle_R, u"Shoulder_R", u"upperarm_r"},
      {B::Elbow_R, B::Shoulder_R, u"Elbow_R", u"lowerarm_r"},
      {B::Hand_R, B::Elbow_R, u"Hand_R", u"hand_r"},
      {B::Neck, B::Spine_03, u"Neck", u"neck_01"},
      {B::Head, B::Neck, u"Head", u"head"},
      {B::UpperLeg_L, B::Hips, u"UpperLeg_L", u"thigh_l"},
      {B::LowerLeg_L, B::UpperLeg_L, u"LowerLeg_L", u"calf_l"},
      {B::Ankle_L, B::LowerLeg_L, u"Ankle_L", u"foot_l"},
      {B::Ball_L, B::Ankle_L, u"Ball_L", u"ball_l"},
      {B::Toes_L, B::Ball_L, u"Toes_L", u"toes_l"},
      {B::UpperLeg_R, B::Hips, u"UpperLeg_R", u"thigh_r"},
      {B::LowerLeg_R, B::UpperLeg_R, u"LowerLeg_R", u"calf_r"},
      {B::Ankle_R, B::LowerLeg_R, u"Ankle_R", u"foot_r"},
      {B::Ball_R, B::Ankle_R, u"Ball_R", u"ball_r"},
      {B::Toes_R, B::Ball_R, u"Toes_R", u"toes_r"},
  };
  std::map<PolyBodyPart, std::vector<String>> rows;
  rows.emplace(B::None, std::vector<String>{u"", u""});
  // Each pass adds one step to a path that is already complete. Neck extends Spine_03, so Head
  // ends as Root/Hips/Spine_01/Spine_02/Spine_03/Neck/Head at index 0 and
  // root/pelvis/spine_01/spine_02/spine_03/neck_01/head at index 1.
  for (const Bone& bone : bones) {
    const auto parent = rows.find(bone.parent);
    // Root starts a path with its bare name; the None row found for it is not joined on, so no
    // slash is put before it.
    const bool top = bone.parent == B::None;
    rows.emplace(bone.part, std::vector<String>{top ? String(bone.name) : parent->second[0] + u"/" + bone.name,
                                                top ? String(bone.lower) : parent->second[1] + u"/" + bone.lower});
  }
  return rows;
}

// The colour tree whose preorder items start at index.
ColourTree ReadTree(std::size_t& index) {
  // Takes its row and moves index on, so when a call returns, index stands just past the whole
  // subtree and the caller finds the next sibling there. For example, row 0 has 2 nodes, row 1 has
  // 2 leaves in rows 2 and 3, and row 4 has 1 leaf in row 5; reading from 0 leaves index at 6.
  const rows::FxNodeRow& node = rows::fxNodes[index++];
  // A node has either child nodes or leaves: the leaf count is read only when nodes is 0, and with
  // both at 0 the node gets an empty leaf list.
  if (node.nodes == 0) {
    std::vector<String> leaves;
    for (int i = 0; i < node.leaves; ++i) leaves.emplace_back(rows::fxNodes[index++].colour);
    return std::make_shared<Velmor::TreeData<String>>(String(node.colour), std::move(leaves));
  }
  std::vector<ColourTree> nodes;
  // The children must be read in turn through the one shared index, as the parent's row gives only
  // their number and not where each begins.
  for (int i = 0; i < node.nodes; ++i) nodes.push_back(ReadTree(index));
  return std::make_shared<Velmor::TreeData<String>>(String(node.colour), std::move(nodes));
}

// Each table by its first caller; a second caller waits for it (function-local statics). The weapon poses of
// the action rows point into the presets, which therefore stay where they are built.
template <auto build>
const auto& Once() {
  // Each build function gives its own instantiation and so its own static. A builder may ask for
  // another table, as AnimRows asks for the presets, but a cycle would re-enter an initialisation
  // that is still running, which is undefined. If a builder throws, for example from at(), the
  // static stays unbuilt and the next call tries again.
  static const auto table = build();
  return table;
}

std::map<Anim, AnimData> AnimRows() {
  const PolyPresets& p = Poly::Presets();
  std::map<Anim, AnimData> anims;
  // The yaw of the row replaces the one in the preset, even when it is 0. The setter changes the
  // copy made by C(), and emplace copies that into the map before the temporary ends.
  for (const rows::AnimRow& row : rows::animRows)
    anims.emplace(row.key, AnimPreset(p, row.preset).C().ChrRotY(row.yaw));
  // Has to follow the loop: the action setters find their rows with at(), which would throw on the
  // empty map. Rotation and yaw are already in place by now and stay as they are.
  AddActions(anims, p);
  return anims;
}

std::map<PolyAtc, Poly::AtcRow> AtcRows() {
  const PolyPresets& p = Poly::Presets();
  std::map<PolyAtc, Poly::AtcRow> atcs;
  for (const rows::AtcRow& row : rows::atcRows) {
    // An unsupported attachment keeps its key with an empty value, so a reader can tell it from a
    // key that is not in the table, and has to check the value before using it.
    if (!row.supported) {
      atcs.emplace(row.key, std::nullopt);
      continue;
    }
    PolyAtcData data = Chain(AtcPreset(p, row.preset).C(), row.first, row.count);
    if (row.show) data.show();
    atcs.emplace(row.key, std::move(data));
  }
  return atcs;
}

std::map<PolyChr, PolyChrData> ChrRows() {
  std::map<PolyChr, PolyChrData> chrs;
  // A character's row holds a scale and nothing else, set on a copy of Pcd.
  for (const rows::ChrRow& row : rows::chrRows) chrs.emplace(row.key, Poly::Presets().Pcd.C().S(row.s));
  return chrs;
}

std::map<PolyChr, std::pair<int, String>> CapeRows() {
  std::map<PolyChr, std::pair<int, String>> capes;
  // The text is one comma-separated list cut into two literals, which are joined at compile time.
  // The comma at the end of the first piece is needed: without it 88 and 92 would run together as
  // 8892.
  capes.emplace(PolyChr::PolygonFantasyKingdom_SM_Chr_King_01,
                std::pair<int, String>{1, u"2,3,4,5,9,10,13,14,16,17,30,31,32,33,34,35,36,37,38,39,79,80,81,82,87,88,"
                                          u"92,93,102,103,104,105,106,107,113,117,118,119,120"});
  capes.emplace(PolyChr::PolygonFantasyKingdom_SM_Chr_Mage_01,
                std::pair<int, String>{2, u"2,3,4,5,9,10,13,14,16,17,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,"
                                          u"45,46,47,48,49,50,51,52,53,54,55,56,57,58,76,77,78,79,80,81,82,83,84,85,86,87,"
                                          u"88,89,90,91,111,112,113,114,150,151,159,160"});
  return capes;
}

std::map<PolyWep, PolyWepData> WepRows() {
  std::map<PolyWep, PolyWepData> weps;
  // Chain serves weapons as it does attachments because both records inherit TfSetters; first and
  // count select from the same rows::setters array.
  for (const rows::WepRow& row : rows::wepRows)
    weps.emplace(row.key, Chain(WepPreset(Poly::Presets(), row.preset).C(), row.first, row.count));
  return weps;
}

std::map<PolyFX, PolyFXData> FxRows() {
  std::map<PolyFX, PolyFXData> fxs;
  for (const rows::FxRow& row : rows::fxRows) {
    // A local copy, because ReadTree advances the index it is given. The end position is not
    // needed, as each effect row carries its own first.
    std::size_t index = row.first;
    // Copies of this record, those from C() included, share the tree through its shared_ptr. To
    // give one copy other colours, pass a new tree to Set; editing the nodes would change the
    // table's row too.
    fxs.emplace(row.key, Poly::Presets().Pfd.C().Set(ReadTree(index)));
  }
  return fxs;
}

}  // namespace

// Callers can keep references into these tables: they are const once built and last until the
// statics are destroyed at program exit. The first call to each accessor pays for its build, and
// later calls return the same object.
const std::vector<Poly::ReplaceRow>& Poly::ReplaceDic() { return Once<ReplaceRows>(); }
const std::map<PolyPack, PolyDataPath>& Poly::PathDic() { return Once<PathRows>(); }
// The animation, attachment, character, weapon and effect builders reach the presets through this
// accessor, so the tables can be asked for in any order.
const PolyPresets& Poly::Presets() { return Once<MakePresets>(); }
const std::map<Anim, AnimData>& Poly::AnimDic() { return Once<AnimRows>(); }
const std::map<PolyAtc, Poly::AtcRow>& Poly::PolyAtcDic() { return Once<AtcRows>(); }
const std::map<PolyChr, PolyChrData>& Poly::PolyChrDic() { return Once<ChrRows>(); }
const std::map<PolyBodyPart, std::vector<String>>& Poly::PartPathDic() { return Once<PartRows>(); }
const std::map<PolyChr, std::pair<int, String>>& Poly::CapeDic() { return Once<CapeRows>(); }
const std::map<PolyWep, PolyWepData>& Poly::PolyWepDic() { return Once<WepRows>(); }
const std::map<PolyFX, PolyFXData>& Poly::PolyFXDic() { return Once<FxRows>(); }

}  // namespace Polygon
