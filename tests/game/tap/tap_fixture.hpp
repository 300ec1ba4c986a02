#pragma once
// Level 1 in the harness with taps at screen points: on a door's panel, or on a mask image of the tap gate.
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/door.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/player.hpp"
#include "tests/content/level_fixture.hpp"

class TapScene : public LevelScene {
 protected:
  // Level 1 on the menu, with the gate shut, no mask areas, and a tap on the menu starting play.
  void LoadMenu() {
    Load(1);
    Gc::I()->isStartButton = false;
    player = Player::I();
    player->maskUIs.clear();
    door = SlideRoom()->doors[0];
  }
  static eng::Vector2 DoorPoint(const eng::Ref<Door>& d) {
    const auto screen = eng::Camera::Main()->WorldToScreenPoint(d->tf()->GetChild(0)->Position());
    return {screen.x, screen.y};
  }
  // A press in the next frame and its release in the one after.
  void Tap(eng::Vector2 point) {
    harness.TapScreen(point);
    harness.Step(2);
  }
  // A mask image over the screen rectangle from (x, y), size w by h, under the main canvas.
  eng::Ref<eng::Image> MaskImage(float x, float y, float w, float h) {
    auto object = eng::SceneObject::Create(u"Mask");
    object->GetTransform()->SetParent(eng::FindObjectOfType<eng::Canvas>()->GetTransform(), false);
    auto rect = object->AddComponent<eng::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return object->AddComponent<eng::Image>();
  }
  // The rating texts on the HUD, oldest first.
  static std::vector<eng::Ref<eng::Transform>> Ratings() {
    std::vector<eng::Ref<eng::Transform>> out;
    const auto hud = Cc::I()->hud->GetTransform();
    for (int i = 0; i < hud->ChildCount(); ++i)
      if (hud->GetChild(i)->GetSceneObject()->Name() == u"RatingText") out.push_back(hud->GetChild(i));
    return out;
  }
  // The active child of the newest rating text, or -1.
  static int ShownRating() {
    const auto ratings = Ratings();
    if (ratings.empty()) return -1;
    const auto txt = ratings.back();
    for (int i = 0; i < txt->ChildCount(); ++i)
      if (txt->GetChild(i)->GetSceneObject()->ActiveSelf()) return i;
    return -1;
  }
  std::size_t Exact(std::u16string_view message) const {
    std::size_t n = 0;
    for (const auto& entry : harness.Logs()) n += entry.message == message;
    return n;
  }
  eng::Ref<Player> player;
  eng::Ref<Door> door;
};
