#pragma once
// The character rig: builds one catalogue character as the rig object's child, equips it and plays its
// animations; an animation the catalogue marks as an action runs a timed sequence in step with it (magic, weapon
// changes, grenade throws, the mage's staff, bow draws and shots). A fairy beats its wings while the rig lives;
// with isBow the pointer draws and shoots.
#include <string_view>
#include <vector>

#include "catalogue/poly_enums.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/animator.hpp"
#include "game/arrow.hpp"
#include "toolkit/scene/mb.hpp"

class PolygonChr : public Mb {
 public:
  using Anim = Polygon::Anim;
  using PolyFX = Polygon::PolyFX;
  using PolyWep = Polygon::PolyWep;

  // The fairy's wing movement: seconds per swing, and the two yaws it swings between.
  float spd = 1;
  float minAng = 0;
  float maxAng = 0;
  eng::Ref<eng::SceneObject> chrGo;
  eng::Ref<eng::SceneObject> wepGo;
  eng::Ref<eng::SceneObject> fireGo;
  // Scene settings: the bow input, and the factor that divides every bow wait.
  bool isBow = false;
  float drawSpd = 1;

  // 1 / x of the character's Root bone scale.
  float chrScl() const;
  // The bow's state: drawing (or aimed) since the last shot began, drawn, released during the draw.
  bool IsDraw() const { return isDraw; }
  bool IsAim() const { return isAim; }
  bool IsUp() const { return isUp; }
  const eng::Ref<Arrow>& DrawnArrow() const { return arrow; }
  const eng::Ref<eng::Transform>& ShotPntTf() const { return shotPntTf; }

  void Chr(Polygon::PolyChr chr);
  void Atcs(const std::vector<Polygon::PolyAtc>& atcs);
  void Wep(PolyWep wep);
  void Bow(int bowType, bool isPut);
  void Torch(bool isPut);
  void TorchFire(bool isPrewarm);
  void Melee(PolyWep wep, bool isPut, bool isUnderarm);
  void GreatSword(PolyWep wep, bool isPut);
  void SwordAndShield(PolyWep wep, PolyWep shield, bool isPut);

  // Starts the animation's action, or plays it at once (with the catalogue's yaw when isChr and weapon rotation
  // when isWep).
  void Play(Anim anim, PolyFX fx, PolyFX fx2, PolyWep wep, float expDstTime, float ang, float pwr, bool isChr,
            bool isWep);
  void Play(Anim anim, PolyFX fx, PolyFX fx2) { Play(anim, fx, fx2, PolyWep::Null, 0, 0, 0, false, false); }
  void Play(Anim anim, PolyWep wep, PolyFX expFx, float expDstTime, float ang, float pwr) {
    Play(anim, expFx, PolyFX::Null, wep, expDstTime, ang, pwr, false, false);
  }
  void PlayChr(Anim anim) { Play(anim, PolyFX::Null, PolyFX::Null, PolyWep::Null, 0, 0, 0, true, false); }
  void PlayWep(Anim anim) { Play(anim, PolyFX::Null, PolyFX::Null, PolyWep::Null, 0, 0, 0, false, true); }
  void PlayChrWep(Anim anim) { Play(anim, PolyFX::Null, PolyFX::Null, PolyWep::Null, 0, 0, 0, true, true); }

  // Waits until the animator is in the state name and that state's pass ends, then starts endCor.
  eng::Sequence AnimEndCor(eng::String name, eng::Sequence endCor);

  void OnFrame() override;

 private:
  eng::Ref<Arrow> arrowPf;
  eng::Ref<eng::Transform> shotPntTf;
  eng::Ref<eng::Animator> an;
  eng::Ref<Arrow> arrow;
  bool isDraw = false;
  bool isAim = false;
  bool isUp = false;

  void UpdTf(Anim anim, Anim nxtAnim);
  // An instance of the effect's template at the rig's point q, turned as the rig, under the rig; null without one.
  eng::Ref<eng::SceneObject> FxOnRig(PolyFX fx, eng::Vector3 q) const;

  eng::Sequence MagicCor(Anim anim, PolyFX fx, PolyFX fx2);
  eng::Sequence WepDisarmEquipCor(Anim anim);
  eng::Sequence ThrowGrenadeCor(Anim anim, PolyWep wep, PolyFX expFx, float expDstTime, float ang, float pwr);
  eng::Sequence QuorinMageCor(Anim anim);
  eng::Sequence QuorinMageEquipCor();
  eng::Sequence QuorinMageDisarmCor();
  eng::Sequence ArrowDrawCor();
  eng::Sequence ArrowShotCor();
  eng::Sequence FairyWingsCor();
  eng::Sequence UpdTfCor(Anim anim, Anim nxtAnim);
  // A vector of wepGo's transform (its local scale or position) blended from a to b over dur seconds, one step a
  // frame, then b.
  eng::Sequence WepBlendCor(void (eng::Transform::*set)(eng::Vector3), eng::Vector3 a, eng::Vector3 b, float dur);
};
