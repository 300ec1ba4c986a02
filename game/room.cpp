/*
 * Counts dogs through the room's trigger and turns that count into wall looks, a break-up and the
 * end of the game. Init must run first, since it sets the capacity that t() divides by and fills
 * the wall and door lists. Each dog that enters or leaves while playing then changes dogCnt and
 * dogs together and calls UpdWall. DstRoom works on those same lists, so it throws just the walls
 * found by Init and the dogs counted inside.
 */
#include "game/room.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/audio_controller.hpp"
#include "game/bot.hpp"
#include "game/dog.hpp"
#include "game/door.hpp"
#include "game/game_controller.hpp"
#include "game/level_builder.hpp"
#include "mesh/wall.hpp"

namespace {

bool IsDog(const eng::Ref<eng::Collider>& other) { return other->GetSceneObject()->CompareTag(u"Dog"); }

}  // namespace

// Call it once for a room: walls and doors are appended to, so a second call would list each of
// them twice.
void Room::Init(eng::Color wallC_, eng::Color doorC, eng::Color doorOpenC, eng::Color floorC, int dogMax_,
                const eng::Ref<Bot>& bot_) {
  wallC = wallC_;
  dogMax = dogMax_;
  bot = bot_;
  tf()->GetChild(0)->GetChild(0)->GetComponent<eng::MeshRenderer>()->GetMaterial()->SetColor(floorC);
  // Child 0 carries the floor, coloured above through its own first child, so the search starts at
  // 1. A child that is neither Wall nor Door is passed over.
  for (int i = 1; i < Tcc(); ++i) {
    const auto child = tf()->GetChild(i);
    if (auto wall = child->GetComponent<Wall>(); !wall.IsNull()) {
      // Fill 0 with the plain colour is the wall's starting look; UpdWall changes it later.
      wall->Upd(0, wallC);
      walls.push_back(wall);
    } else if (auto door = child->GetComponent<Door>(); !door.IsNull()) {
      door->Init(doorC, doorOpenC, GetComponent<Room>());
      doors.push_back(door);
    }
  }
}

// With dogMax 10 the twelfth dog gives 1.2, which is not above the limit, and the thirteenth gives
// 1.3 and breaks the room. A room without walls keeps counting but never ends the game here.
void Room::OnTriggerEnter(const eng::Ref<eng::Collider>& other) {
  if (!IsPlaying() || !IsDog(other)) return;
  eng::Log::Info(u"触发消失函数");
  dogCnt += 1;
  dogs.push_back(other->GetComponent<Dog>());
  // Runs before the break-up, so the walls already have the shape of the final count when DstRoom
  // builds colliders from their meshes.
  UpdWall();
  if (t() > 1.2f && !walls.empty()) {
    Gc::I()->GameOver(true);
    DstRoom();
  }
}

// Exits outside play are ignored just as entries are, so the count stays as it was when play
// stopped.
void Room::OnTriggerExit(const eng::Ref<eng::Collider>& other) {
  eng::Log::Info(u"触发消失函数");
  if (!IsPlaying() || !IsDog(other)) return;
  dogCnt -= 1;
  const auto dog = other->GetComponent<Dog>();
  const auto it = std::find(dogs.begin(), dogs.end(), dog);
  if (it != dogs.end()) dogs.erase(it);
  UpdWall();
}

// At or below botHappyPct the walls are left untouched. Above it the tint runs from wallC to
// wallMaxC: with botHappyPct 0.5 and a fill of 0.75, k is 0.25 / 0.5 = 0.5. The clamp holds the
// colour at wallMaxC for fills over 1, while Upd still receives the unclamped fill.
void Room::UpdWall() {
  const auto ls = Ls::I();
  if (t() <= ls->botHappyPct) return;
  const float k = eng::Mathf::Clamp01((t() - ls->botHappyPct) / (1 - ls->botHappyPct));
  const eng::Color c = eng::Color::Lerp(wallC, ls->wallMaxC, k);
  for (const auto& wall : walls) wall->Upd(t(), c);
}

void Room::DstRoom() {
  const auto ls = Ls::I();
  // The blast centre lies 10 units below the room, so walls and dogs are thrown upwards as well as
  // outwards.
  const eng::Vector3 centre = Tp() - eng::Vector3(0, 10, 0);
  constexpr float radius = 20;
  for (const auto& wall : walls) {
    auto body = wall->go()->AddComponent<eng::RigidBody>();
    // The box gives way to a convex hull built from the wall's present mesh, so the flying piece
    // collides with its bulged shape.
    Dst(wall->cGo->GetComponent<eng::BoxCollider>());
    auto hull = wall->cGo->AddComponent<eng::MeshCollider>();
    hull->SetMesh(wall->mesh->Vertices(), wall->mesh->Triangles(), wall->mesh);
    hull->SetConvex(true);
    body->SetUseGravity(true);
    body->AddExplosionForce(ls->exp, centre, radius);
  }
  for (const auto& dog : dogs) {
    dog->GetComponent<eng::CapsuleCollider>()->SetMaterial(nullptr);
    auto body = dog->rb();
    // Constraints and old velocity are cleared before the force is added, so the blast alone
    // decides how the dog flies and tumbles.
    body->SetConstraints(eng::RigidBodyConstraints::kNone);
    body->SetVelocity(eng::Vector3::zero);
    body->AddExplosionForce(ls->exp, centre, radius);
  }
  Ac::I()->Play(u"Exp");
  bot->Death();
  for (const auto& boss : ls->bosses) boss->Angry();
}
