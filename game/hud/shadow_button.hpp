#pragma once
// A button's double drop shadow: a far shadow (shadowColor, offset effectDistance + shadowDistance) under a near
// one (the effect colour, offset effectDistance). A press moves the button by clickDPos and its near shadow
// back, so the shadow stays put on screen; the button pops in whenever it is enabled.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shadow.hpp"

class ShadowButton : public eng::Shadow, public eng::PointerDownHandler, public eng::PointerUpHandler {
 public:
  float sclTime = 0;
  eng::Vector2 clickDPos;
  eng::Color shadowColor{0, 0, 0, 0};
  eng::Vector2 shadowDistance;

  // The defaults: effect colour from the graphic, effect distance (0, -20), clickDPos (0, -10), sclTime 0.25 s,
  // shadowColor (0, 0, 0, 0.2), shadowDistance (10, -10).
  void Reset();
  // The effect colour: the object's graphic colour (white without one) 0.2 darker in HSV value, alpha 1.
  void UpdButtonCol();

  void ModifyMesh(std::vector<eng::OverlayVertex>& vertices) override;
  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;
  // The pop-in: scale 0, 1.1 at 0.8 sclTime, 1 at sclTime, on the game controller's keyframe player.
  void OnEnable() override;

 private:
  eng::Ref<eng::RectTransform> rt;
};
