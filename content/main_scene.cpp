#include "content/main_scene.hpp"

#include <optional>

#include "content/ads_scene.hpp"
#include "game/headless_start.hpp"
#include "content/hud_scene.hpp"
#include "content/overlay_scene.hpp"
#include "content/parts.hpp"
#include "content/player_scene.hpp"
#include "content/sounds.hpp"
#include "content/templates.hpp"
#include "content/worker_scene.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/light.hpp"
#include "game/audio_controller.hpp"
#include "game/dog.hpp"
#include "game/door.hpp"
#include "game/environment_manager.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"
#include "mesh/wall.hpp"
#include "toolkit/scene/layers.hpp"

namespace {

using eng::Color;
using eng::Vector3;

// Wall, door, openable door, floor, chute, slide body.
const std::vector<Env> schemes{
    {Rgb(236, 229, 214), Rgb(120, 144, 156), Rgb(76, 175, 80), Rgb(189, 160, 122), Rgb(255, 193, 7), Rgb(33, 150, 243)},
    {Rgb(224, 236, 242), Rgb(141, 110, 99), Rgb(139, 195, 74), Rgb(176, 190, 197), Rgb(255, 87, 34), Rgb(0, 150, 136)},
    {Rgb(245, 240, 225), Rgb(96, 125, 139), Rgb(0, 200, 83), Rgb(161, 136, 127), Rgb(233, 30, 99), Rgb(63, 81, 181)},
    {Rgb(232, 222, 240), Rgb(121, 85, 72), Rgb(102, 187, 106), Rgb(200, 180, 150), Rgb(255, 235, 59), Rgb(156, 39, 176)},
    {Rgb(240, 232, 220), Rgb(84, 110, 122), Rgb(67, 160, 71), Rgb(150, 170, 180), Rgb(3, 169, 244), Rgb(255, 152, 0)},
};

// A smooth bump: 0 at both ends, 1 in the middle, flat at all three keys.
eng::AnimationCurve Bump() {
  return eng::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
}

void BuildBuilder(std::optional<int> level) {
  auto builder = Child(nullptr, u"Ls");
  auto env = Child(builder, u"Env");
  auto grounds = Child(env, u"Grounds", {0, -0.35f, 0});
  constexpr Color groundColours[5] = {Rgb(124, 179, 66), Rgb(230, 200, 140), Rgb(236, 242, 245), Rgb(150, 150, 140),
                                      Rgb(96, 125, 139)};
  for (const Color& c : groundColours) Part(grounds, eng::PrimitiveType::Cube, Vector3::zero, {300, 0.3f, 300}, c)->SetActive(false);
  Child(env, u"Plants");
  Child(builder, u"Dogs");
  Child(builder, u"Es")->AddComponent<Es>();

  auto ls = builder->AddComponent<Ls>();
  ls->slidePf = eng::Resources::Load<Slide>(slidePath);
  ls->roomPf = eng::Resources::Load<Room>(roomPath);
  ls->wallPf = eng::Resources::Load<Wall>(wallPath);
  ls->doorPf = eng::Resources::Load<Door>(doorPath);
  ls->dogPf = eng::Resources::Load<Dog>(dogPath);
  ls->botDefC = Rgb(158, 158, 158);
  ls->botHappyC = Rgb(255, 193, 7);
  ls->botHappy2C = Rgb(76, 175, 80);
  ls->wallMaxC = Rgb(229, 57, 53);
  ls->wallHorAc = Bump();
  ls->wallVerAc = Bump();
  ls->wallPwr = 0.6f;
  ls->envs = schemes;
  if (level) {
    ls->useLvl = true;
    ls->lvl = *level;
  }
}

}  // namespace

void BuildMainScene(const eng::AppOptions& options) {
  eng::Physics::IgnoreLayerCollision(Velmor::Lyr::Dog, Velmor::Lyr::Silde);
  eng::Physics::IgnoreLayerCollision(Velmor::Lyr::Dog, Velmor::Lyr::Wall);

  auto camera = Child(nullptr, u"Main Camera");
  camera->SetTag(u"MainCamera");
  // Wide enough that the tallest level, at the distance the level builder gives it, stays between the time
  // over it and the leaderboard under it.
  camera->AddComponent<eng::Camera>()->fieldOfView = 68;
  // Nearly straight down: a worker standing at the wall nearest the camera shows its head over that wall, and
  // the walls and doors in front of a room leave most of its floor in view.
  camera->GetTransform()->SetEulerAngles({87, 0, 0});
  auto light = Child(nullptr, u"Light");
  light->AddComponent<eng::Light>();
  light->GetTransform()->SetEulerAngles({50, -30, 0});

  auto cc = Child(nullptr, u"Cc")->AddComponent<Cc>();
  auto acObject = Child(nullptr, u"Ac");
  acObject->SetActive(false);
  auto ac = acObject->AddComponent<Ac>();
  ac->sounds = GameSounds();
  const HudScene hud = BuildHud(cc, ac);
  acObject->SetActive(true);

  BuildBuilder(options.level);
  auto gc = Child(nullptr, u"Gc")->AddComponent<Gc>();
  // The menu holds the name field and the pause panel its controls: only their buttons start and resume play.
  gc->isStartButton = true;
  gc->isPauseButton = true;
  // The player's row of the HUD leaderboard stands out from the others' by its solid dark ground, on which the
  // player's red name and the white score read over any level.
  gc->LbhPlayerCol = {0, 0, 0, 217};
  if (options.headless && !options.autoplay) gc->go()->AddComponent<HeadlessStart>();
  BuildPlayer(options, hud);
  BuildWorkerScene(camera);
  BuildOverlayScene(camera, cc);
  BuildAdsScene(options, cc, gc);
}
