#pragma once
// The creation operations of the catalogue: a character instanced with its controller, scale and cape,
// attachments fitted to its bones or shown by name, weapons held in a hand or put away on the body, a bow with
// its quiver and arrow template, a torch and the torch's fire. They keep no state; what they make belongs to the
// scene and hangs under the caller's objects.
#include <vector>

#include "catalogue/poly_enums.hpp"
#include "catalogue/poly_records.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/animator_controller.hpp"
#include "game/arrow.hpp"

namespace Polygon {

struct PolyCrt {
  using Go = eng::Ref<eng::SceneObject>;

  // The character's instance under parTf, or null when no template is found.
  static Go CrtChr(const eng::Ref<eng::Transform>& parTf, const eng::Ref<eng::AnimatorController>& rac, PolyChr chr);
  static void CrtAtcs(const Go& chrGo, const std::vector<PolyAtc>& atcs);
  // The holder "Weapon" in the right hand (a shield on the left forearm), or null.
  static Go CrtWep(const Go& chrGo, PolyWep wep);
  static std::vector<Go> CrtWeps(const Go& chrGo, const std::vector<PolyWep>& weps);
  // The holder "Weapon" of the catalogue weapon posed by data, or null.
  static Go CrtWepPf(const Go& chrGo, PolyWep wep, const WepPutData& data);
  // An instance of pf on data's bone posed by data.
  static Go CrtWepPf(const Go& chrGo, const Go& pf, const WepPutData& data);
  static Go CrtMelee(const Go& chrGo, PolyWep wep, bool isPut, bool isUnderarm);
  static Go CrtGreatSword(const Go& chrGo, PolyWep wep, bool isPut);
  static Go CrtSwordAndShield(const Go& chrGo, PolyWep wep, PolyWep shield, bool isPut);
  static Go CrtTorch(const Go& chrGo, bool isPut);
  // The fire with its light on the torch, or null without the fire's template.
  static Go AddTorchFire(const Go& torchGo, bool isPrewarm);
  // The bow instance; arrowPf gets the arrow template's Arrow, shotPntTf the bow string's point.
  static Go CrtBow(const Go& chrGo, eng::Ref<Arrow>& arrowPf, eng::Ref<eng::Transform>& shotPntTf, int bowType,
                   bool isPut);
};

}  // namespace Polygon
