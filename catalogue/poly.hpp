#pragma once
// Poly: the catalogue of the asset series. Identifiers to resource paths (the escape table, the packs' folder
// layouts and the template search), the placement tables and presets, and the effects. Each table is built once,
// at its own first use (a table whose rows copy the presets builds the presets first), and only read afterwards;
// building is safe from several threads.
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/poly_enums.hpp"
#include "catalogue/poly_records.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/animator_controller.hpp"
#include "engine/render/material.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/scene/mb.hpp"

class Arrow;

namespace Polygon {

// The presets from which table rows are copied.
struct PolyPresets {
  WepPutData MeleeUnderarmPutData, MeleeOverShoulderPutData, HandRData, HandLData, Hand2Data, TorchData, TorchPutData,
      GreatSwordPutData, SwordAndShieldPutData, ShieldData, BowData, BowPutData, QuiverPutData, ArrowData;
  AnimData Ad, AdLH, AdRH, Ad2H, AdBow, AdTorch, AdSwordIo, AdPistolRH, AdPistolImpact, AdPistolLH, AdRifleX_15Y30,
      AdRifleX_15Y45, AdRifleX_15Y60, AdRifleX_15Y70, AdRifleX_5Y45, AdRifleX_5Y60, AdRifleX0Y90, AdRifleX5Y75,
      AdRifleX10Y70;
  PolyAtcData PadNone, PadHips, PadSpine1, PadSpine2, PadSpine3, PadClavicleL, PadShoulderL, PadElbowL, PadHandL,
      PadClavicleR, PadShoulderR, PadElbowR, PadHandR, PadHead, PadUpperLegL, PadLowerLegL, PadUpperLegR, PadLowerLegR;
  PolyChrData Pcd;
  PolyWepData PwdHandGun, PwdLongGun, PwdMiniGun, PwdHand, PwdMini, PwdBomb, PwdShield, PwdAmmo, PwdArrow, PwdBow,
      PwdQuiver, PwdAttach, PwdHeavyMGun;
  PolyFXData Pfd;
};

class Poly : public Mb {
 public:
  using ReplaceRow = std::pair<eng::String, eng::String>;
  // std::nullopt: an attachment the catalogue does not support.
  using AtcRow = std::optional<PolyAtcData>;

  // Named vectors.
  static constexpr eng::Vector3 AnimShardShootPos{0, 0.3f, 0.4f};
  static constexpr eng::Vector3 AnimShardExpPos{0, 0.3f, 3};
  static constexpr eng::Vector3 GunPosRH{0.17f, 0.04f, -0.02f};
  static constexpr eng::Vector3 GunPosLH{-0.17f, -0.04f, 0.02f};
  static constexpr eng::Vector3 PosRH{0.095f, 0.04f, 0};
  static constexpr eng::Vector3 PosLH{-0.095f, -0.04f, 0};
  static constexpr eng::Vector3 BowPos{-0.1f, -0.05f, -0.01f};
  static constexpr eng::Vector3 RotLH{0, 60, 90};
  static constexpr eng::Vector3 RotRH{0, 60, -90};
  static constexpr eng::Vector3 Rot2H{30, 60, -90};
  static constexpr eng::Vector3 PistolRotRH{-10, 70, -90};
  static constexpr eng::Vector3 PistolRotLH{170, 70, 90};
  static constexpr eng::Vector3 RifleRotRH{-15, 45, -90};
  static constexpr eng::Vector3 TorchRot{0, -120, -95};
  static constexpr eng::Vector3 BowRot{-10, -120, 110};
  static constexpr eng::Vector3 SwordIoRot{0, 30, -100};

  // Tables, in insertion order where it matters (ReplaceDic).
  static const std::vector<ReplaceRow>& ReplaceDic();
  static const std::map<PolyPack, PolyDataPath>& PathDic();
  static const PolyPresets& Presets();
  static const std::map<Anim, AnimData>& AnimDic();
  static const std::map<PolyAtc, AtcRow>& PolyAtcDic();
  static const std::map<PolyChr, PolyChrData>& PolyChrDic();
  static const std::map<PolyBodyPart, std::vector<eng::String>>& PartPathDic();
  static const std::map<PolyChr, std::pair<int, eng::String>>& CapeDic();
  static const std::map<PolyWep, PolyWepData>& PolyWepDic();
  static const std::map<PolyFX, PolyFXData>& PolyFXDic();

  // The row of key, or null when the table has none.
  template <class Map>
  static const typename Map::mapped_type* Row(const Map& table, const typename Map::key_type& key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
  }

  // Every escape token of ReplaceDic undone, in the table's order.
  static eng::String ReplaceName(std::u16string_view name);
  // The object reached from a by the child indices in path (digit runs); null at the first index out of range.
  static eng::Ref<eng::SceneObject> ChildGo(const eng::Ref<eng::SceneObject>& a, std::u16string_view path);

  // The template of a character (searched through its pack's chrs), an attachment (chrAtcs) or a weapon (weps):
  // the first of the pack's folders that holds it; null when none does.
  static eng::Ref<eng::SceneObject> Pf(PolyChr chr);
  static eng::Ref<eng::SceneObject> Pf(PolyAtc atc);
  static eng::Ref<eng::SceneObject> GetWep(PolyWep wep);
  // The resource paths that search tries, in order.
  static std::vector<eng::String> PfPaths(PolyChr chr);
  static std::vector<eng::String> PfPaths(PolyAtc atc);
  static std::vector<eng::String> PfPaths(PolyWep wep);

  // The effect's resource path by its pack's folder rule; nothing for Null.
  static std::optional<eng::String> FxPath(PolyFX fx);
  // The effect's template (loaded afresh on each call); null when there is none.
  static eng::Ref<eng::SceneObject> GetFxPf(PolyFX fx);
  // A tree of one node.
  static ColourTree TdCol(std::u16string_view hex);
  // A tree in the power beam's shape: node hex with the leaves hex, "FFFFFF", hex, hex + "32", hex, hex, hex.
  static ColourTree TdPowerBeam(std::u16string_view hex);

  // Character and weapon assembly (poly_create.cpp): a character instanced with its controller, scale and cape,
  // attachments fitted to its bones or shown by name, weapons held in a hand or put away on the body, a bow with
  // its quiver and arrow template, a torch and the torch's fire. They keep no state; what they make belongs to the
  // scene and hangs under the caller's objects.

  // The character's instance under parTf, or null when no template is found.
  static eng::Ref<eng::SceneObject> CrtChr(const eng::Ref<eng::Transform>& parTf,
                                           const eng::Ref<eng::AnimatorController>& rac, PolyChr chr);
  static void CrtAtcs(const eng::Ref<eng::SceneObject>& chrGo, const std::vector<PolyAtc>& atcs);
  // The holder "Weapon" in the right hand (a shield on the left forearm), or null.
  static eng::Ref<eng::SceneObject> CrtWep(const eng::Ref<eng::SceneObject>& chrGo, PolyWep wep);
  static std::vector<eng::Ref<eng::SceneObject>> CrtWeps(const eng::Ref<eng::SceneObject>& chrGo,
                                                         const std::vector<PolyWep>& weps);
  // The holder "Weapon" of the catalogue weapon posed by data, or null.
  static eng::Ref<eng::SceneObject> CrtWepPf(const eng::Ref<eng::SceneObject>& chrGo, PolyWep wep,
                                             const WepPutData& data);
  // An instance of pf on data's bone posed by data.
  static eng::Ref<eng::SceneObject> CrtWepPf(const eng::Ref<eng::SceneObject>& chrGo,
                                             const eng::Ref<eng::SceneObject>& pf, const WepPutData& data);
  static eng::Ref<eng::SceneObject> CrtMelee(const eng::Ref<eng::SceneObject>& chrGo, PolyWep wep, bool isPut,
                                             bool isUnderarm);
  static eng::Ref<eng::SceneObject> CrtGreatSword(const eng::Ref<eng::SceneObject>& chrGo, PolyWep wep, bool isPut);
  static eng::Ref<eng::SceneObject> CrtSwordAndShield(const eng::Ref<eng::SceneObject>& chrGo, PolyWep wep,
                                                      PolyWep shield, bool isPut);
  static eng::Ref<eng::SceneObject> CrtTorch(const eng::Ref<eng::SceneObject>& chrGo, bool isPut);
  // The fire with its light on the torch, or null without the fire's template.
  static eng::Ref<eng::SceneObject> AddTorchFire(const eng::Ref<eng::SceneObject>& torchGo, bool isPrewarm);
  // The bow instance; arrowPf gets the arrow template's Arrow, shotPntTf the bow string's point.
  static eng::Ref<eng::SceneObject> CrtBow(const eng::Ref<eng::SceneObject>& chrGo, eng::Ref<Arrow>& arrowPf,
                                           eng::Ref<eng::Transform>& shotPntTf, int bowType, bool isPut);

  // Tile-grid operations (builders/poly_grid.cpp), on which the city and village builders stand. Direction strings
  // ("^2 >2 v2 <2": a direction character of "<^>v" (-X, +Z, +X, -Z) and a run length per token), turns between
  // runs, the closing test, template placement from transform records and square tiles whose pivot sits in one
  // corner.

  // The quadrant of a square tile; front is +Z, left -X.
  enum class Tile { O, FL, FR, BL, BR };

  static constexpr std::u16string_view dirs = u"<^>v";

  // The index of c (lower-cased) in dirs, -1 when absent.
  static int DirI(char16_t c) noexcept;
  static int DirI(char c) noexcept { return DirI(static_cast<char16_t>(static_cast<unsigned char>(c))); }
  // 9 when i lies outside d, else DirI(d[i]).
  static int DirI(std::u16string_view d, int i) noexcept;
  // The step of direction d; (0, 0) for any other d.
  static eng::Vector2Int DirV2I(int d) noexcept;
  static eng::Vector2Int DirV2I(char16_t c) noexcept { return DirV2I(DirI(c)); }
  static eng::Vector2Int DirV2I(char c) noexcept { return DirV2I(DirI(c)); }
  static eng::Vector3 DirV3(int d) noexcept;
  static eng::Vector3 DirV3(char16_t c) noexcept { return DirV3(DirI(c)); }
  static eng::Vector3 DirV3(char c) noexcept { return DirV3(DirI(c)); }
  // The turn from heading d1 to d2: +1 right, -1 left, 0 straight on, reversing or off the table.
  static int DirCor(int d1, int d2) noexcept;
  static int DirCor(char16_t c1, char16_t c2) noexcept { return DirCor(DirI(c1), DirI(c2)); }
  static int DirCor(char c1, char c2) noexcept { return DirCor(DirI(c1), DirI(c2)); }
  // Whether the runs of the direction string end where they start.
  static bool IsFill(std::u16string_view data);
  static bool IsXz0(eng::Vector3 p) noexcept;

  // The template at path; eng::KeyNotFound naming the path when the resources hold none there.
  static eng::Ref<eng::SceneObject> LoadPf(std::u16string_view path);
  // A copy of pf at world position tf.p and Euler angles tf.r, under parent with that world pose kept, local scale
  // tf.s; mat, when given, on the copy's own renderer.
  static eng::Ref<eng::SceneObject> CrtPfGo(const eng::Ref<eng::SceneObject>& pf, const Velmor::Tf& tf,
                                            const eng::Ref<eng::Transform>& parent, const eng::Ref<eng::Material>& mat);
  // An empty group object named name at the world pose of tf, under parent.
  static eng::Ref<eng::Transform> NewGoTf(eng::String name, const Velmor::Tf& tf,
                                          const eng::Ref<eng::Transform>& parent);

  // t mirrored left-right (isRevX) and front-back (isRevZ).
  static Tile TileRev(Tile t, bool isRevX, bool isRevZ) noexcept;
  // The quadrant's offset at half of sz, turned by ry.
  static Velmor::Tf TileTf(Tile t, float sz, float ry);
  static Velmor::Tf TileRevTf(Tile t, float sz, float ry, bool isRevX, bool isRevZ) {
    return TileTf(TileRev(t, isRevX, isRevZ), sz, ry);
  }
  // pf whose pivot sits at corner t, placed in the cell frame (p2, ry2) of the group frame (p, ry).
  static void CrtTile(const eng::Ref<eng::SceneObject>& pf, eng::Vector3 p, float ry, eng::Vector3 p2, float ry2,
                      Tile t, float sz, const eng::Ref<eng::Transform>& parent, const eng::Ref<eng::Material>& mat);

  // Animal placement (builders/poly_animals.cpp): animals of the two animal packs placed by species name under a
  // parent, the second pack's dressed with skins, spots, antlers or fangs, a boar's tusk colour and a magic
  // overlay. The copy keeps the offset its template carries relative to the parent. A template or material
  // missing from the resources raises eng::KeyNotFound naming its path.
  static eng::String PfPath(LowPolyAnimal animal);
  static eng::String PfPath(PolyArtAnimal animal);
  // The name up to its first '_' (the whole name when it has none).
  static eng::String Species(PolyArtAnimal animal);
  static eng::Ref<eng::SceneObject> CrtAnimal(const eng::Ref<eng::Transform>& parTf, LowPolyAnimal animal);
  // Attachments in order: a skin on child 1, "Spots" shows child 1/2, "Magic" shows child 1/1 with its material
  // (Magic_Null hides it), "Antlers"/"Fangs" show the one named among the head bone's children, "Boar_Tusk" colours
  // the antlers or fangs shown.
  static eng::Ref<eng::SceneObject> CrtAnimal(const eng::Ref<eng::Transform>& parTf, PolyArtAnimal animal,
                                              const std::vector<PolyArtAtc>& atcs);
};

}  // namespace Polygon
