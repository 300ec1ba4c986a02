#include "content/player_scene.hpp"

#include "content/parts.hpp"
#include "content/rating_text_template.hpp"
#include "engine/core/resources.hpp"
#include "game/autoplay.hpp"
#include "game/level_builder.hpp"
#include "game/player.hpp"
#include "game/vibrator_controller.hpp"

void BuildPlayer(const eng::AppOptions& options, const HudScene& hud) {
  Ls::I()->txtPf = eng::Resources::Load<eng::SceneObject>(ratingTextPath);
  auto player = Child(nullptr, u"Player")->AddComponent<Player>();
  // The preset record marks the player, so the level start leaves its name to play.
  player->data.isPlayer = true;
  player->maskUIs = hud.tapAreas;
  if (options.autoplay) player->go()->AddComponent<Autoplay>();
  auto vibrator = Child(nullptr, u"VibratorController")->AddComponent<VibratorController>();
  vibrator->vibratorToggle = hud.vibration;
}
