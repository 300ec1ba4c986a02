/*
 * Draws a button with two shadows and animates its press and its appearance. ModifyMesh builds
 * both shadows from effectDistance, which the pointer handlers shift against the button's own
 * movement. OnEnable fetches the rect transform those handlers use, so it has to run before a
 * press.
 */
#include "game/hud/shadow_button.hpp"

#include "engine/core/scene_object.hpp"
#include "toolkit/scene/app_animations.hpp"
#include "toolkit/scene/ext_go_colour_text.hpp"
#include "toolkit/scene/keyframe_record.hpp"
#include "toolkit/values/colour_operations.hpp"

void ShadowButton::Reset() {
  UpdButtonCol();
  effectDistance = {0, -20};
  clickDPos = {0, -10};
  sclTime = 0.25f;
  shadowColor = {0, 0, 0, 0.2f};
  shadowDistance = {10, -10};
}

void ShadowButton::UpdButtonCol() {
  effectColor = Velmor::ExtC::Dv(Velmor::ExtGo::GetCol(GetSceneObject(), eng::Color::white), -0.2f);
}

void ShadowButton::OnEnable() {
  using Velmor::Fo;
  rt = GetComponent<eng::RectTransform>();
  // Turns a share of sclTime into a whole frame number at 60 frames a second: 0.25 s gives frame
  // 12 for 0.8 and frame 15 for 1.
  const auto frame = [this](float share) { return static_cast<int>(sclTime * share * 60); };
  Velmor::A::Anim(GetSceneObject(), {Fo::Fc(0).S(0), Fo::Fc(frame(0.8f)).S(1.1f), Fo::Fc(frame(1)).S(1)});
}

void ShadowButton::ModifyMesh(std::vector<eng::OverlayVertex>& vertices) {
  const std::size_t n = vertices.size();
  vertices.reserve(5 * n);
  const eng::Vector2 far = effectDistance + shadowDistance;
  // The far shadow goes first so that it lies beneath. The second call works on vertices n to 2n,
  // so it relies on the first call having appended them.
  ApplyShadow(vertices, shadowColor, 0, n, far.x, far.y);
  ApplyShadow(vertices, effectColor, n, 2 * n, effectDistance.x, effectDistance.y);
}

// With the defaults the button drops by 10 and effectDistance goes from (0, -20) to (0, -10), so
// button plus offset stays the same. OnPointerUp undoes exactly this, so the two must come in
// pairs and clickDPos must not change between them.
void ShadowButton::OnPointerDown(const eng::PointerEventData&) {
  rt->SetAnchoredPosition(rt->AnchoredPosition() + clickDPos);
  effectDistance -= clickDPos;
}

void ShadowButton::OnPointerUp(const eng::PointerEventData&) {
  rt->SetAnchoredPosition(rt->AnchoredPosition() - clickDPos);
  effectDistance += clickDPos;
}
