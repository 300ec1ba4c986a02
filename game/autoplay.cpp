#include "game/autoplay.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/door.hpp"
#include "game/game_controller.hpp"
#include "game/hud/ui_button.hpp"
#include "game/level_builder.hpp"
#include "game/player.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"

namespace {

// A room this full has its door opened whatever its worker's mood, well before it would explode.
constexpr float nearlyFullPct = 1.0f;

}  // namespace

void Autoplay::OnFrame() {
  // One tap at a time: the last one is released before the next goes in.
  if (IsMb()) return;
  if (IsStarting()) {
    Tap(StartPoint());
    return;
  }
  if (IsGameOver()) {
    // A lost level is played again, as a player would from its panel.
    if (const auto replay = ShownButton(UIButtonType::Replay); !replay.IsNull())
      Tap(replay->GetComponent<eng::RectTransform>()->WorldCentre());
    return;
  }
  if (!IsPlaying()) return;
  if (!Ls::I()->slide->isSta) {
    Tap(GatePoint());
    return;
  }
  if (const auto door = NextDoor(); !door.IsNull()) {
    const auto panel = door->tf()->GetChild(0)->Position();
    const auto screen = eng::Camera::Main()->WorldToScreenPoint(panel);
    Tap({screen.x, screen.y});
  }
}

eng::Ref<Door> Autoplay::NextDoor() const {
  const float happy = Ls::I()->botHappy2Pct;
  for (const auto& door : eng::FindObjectsOfType<Door>()) {
    if (!door->isCol || door->isOpen || door->room.IsNull()) continue;
    const float t = door->room->t();
    if (t > happy || t > nearlyFullPct) return door;
  }
  return nullptr;
}

eng::Ref<UIButton> Autoplay::ShownButton(UIButtonType type) {
  for (const auto& button : eng::FindObjectsOfType<UIButton>())
    if (button->type == type) return button;
  return nullptr;
}

eng::Vector2 Autoplay::StartPoint() {
  if (Gc::I()->isStartButton)
    if (const auto play = ShownButton(UIButtonType::Play); !play.IsNull())
      return play->GetComponent<eng::RectTransform>()->WorldCentre();
  return GatePoint();
}

eng::Vector2 Autoplay::GatePoint() {
  const auto player = Player::I();
  if (Player::boo && player.Present() && !player->maskUIs.empty()) return player->maskUIs.front()->GetComponent<eng::RectTransform>()->WorldCentre();
  return {eng::Platform::ScreenWidth() / 2.0f, eng::Platform::ScreenHeight() / 2.0f};
}

void Autoplay::Tap(eng::Vector2 point) {
  eng::Input::Global().PressPointer(point);
  eng::Input::Global().ReleasePointer();
}
