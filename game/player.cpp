/*
 * Turns a press during play into a door tap. OnFrame filters the press first, by buttons and then
 * by the mask gate, and only then casts for a door, shows a rating and opens it. An accepted press
 * also starts the slide, whether or not it hit a door. The single instance is cached in a static
 * that OnCreate fills and I() looks up when it is absent.
 */
#include "game/player.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/log.hpp"
#include "engine/device/vibration.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/door.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/level_builder.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"
#include "game/vibrator_controller.hpp"
#include "toolkit/scene/debug_log.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/scene/layers.hpp"

namespace {

// A thick ray lets a tap that narrowly misses a door still count.
constexpr float tapRadius = 0.5f;
// Doors further along the ray than this cannot be tapped.
constexpr float tapDistance = 100.0f;
constexpr float ratingTm = 1.0f;
// A medium-impact haptic pulse.
constexpr long long mediumImpactMs = 15;

}  // namespace

eng::Ref<Player> Player::I() {
  if (!_.Present()) _ = eng::FindObjectOfType<Player>();
  return _;
}

void Player::OnCreate() { _ = eng::Ref<Player>::FromThis(this); }

bool Player::InMaskUI(eng::Vector3 pos) const {
  for (const auto& image : maskUIs) {
    const auto rect = image->GetComponent<eng::RectTransform>();
    // An image without a rect is skipped, and touching any one area is enough.
    if (!rect.IsNull() && eng::RectTransform::RectangleContainsScreenPoint(*rect, {pos.x, pos.y})) return true;
  }
  return false;
}

// Each limit belongs to the next step: 0.59 gives 0, 0.6 gives 1 and 1.0 gives 3. The result is a
// child index, so the text prefab needs at least four children.
int Player::RatingIdx(float t) {
  if (t < 0.6f) return 0;
  if (t < 0.8f) return 1;
  if (t < 1.0f) return 2;
  return 3;
}

void Player::OnFrame() {
  if (!IsPlaying() || !IsMbD()) return;
  const eng::Vector3 pos = Mp();
  // A press on a button (Pause, ...) is the UI's: it reaches no door behind it and passes no gate.
  if (eng::EventSystem::ClickableAt({pos.x, pos.y})) return;
  Velmor::Dbg::Log(boo);
  // Without mask areas the gate has nothing to wait for.
  if (boo && !maskUIs.empty() && !InMaskUI(pos)) return;
  // The first press to get through opens the gate, and later presses skip the mask test while boo
  // stays false.
  boo = false;
  Velmor::Dbg::Log(boo);
  eng::Log::Info(u"点击事件");
  if (const auto door = HitDoor(pos); !door.IsNull()) TapDoor(door);
  const auto slide = Ls::I()->slide;
  if (!slide->isSta) slide->Init();
}

eng::Ref<Door> Player::HitDoor(eng::Vector3 pos) {
  const auto ray = eng::Camera::Main()->ScreenPointToRay(pos);
  if (!eng::Physics::SphereCast(ray, tapRadius, hit, tapDistance, Velmor::Lm::Door)) return nullptr;
  // The Door is looked up on the collider's parent, so a collider with no parent counts as no hit.
  const auto parent = hit.collider->GetTransform()->Parent();
  if (parent.IsNull()) return nullptr;
  return Velmor::ExtGo::Gc<Door>(parent->GetSceneObject());
}

void Player::TapDoor(const eng::Ref<Door>& door) {
  const auto txt = Ins(Ls::I()->txtPf, Cc::I()->hud->GetTransform());
  // The rating is read before Open is called, so it reflects the room's t at the moment of the
  // tap.
  txt->GetTransform()->GetChild(RatingIdx(door->room->t()))->GetSceneObject()->SetActive(true);
  Dst(txt, ratingTm);
  door->Open();
  eng::Log::Info(u"打开门");
  if (VibratorController::vibratorBool) {
    eng::Vibration::Vibrate(mediumImpactMs);
    eng::Log::Info(u"震动");
  }
}
