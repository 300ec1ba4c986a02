/*
 * Checks how a room counts its dogs and what the fill, dogs divided by capacity, does to its
 * walls. The fixture lowers the capacity to 10, so each dog adds 0.1, and hands colliders straight
 * to the room's trigger handlers. Walls bulge and change colour above 0.3, and the room explodes
 * above 1.2, which ends the game and the counting. Counting needs the Playing state, which the
 * fixture sets itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/templates.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/audio_controller.hpp"
#include "game/dog.hpp"
#include "game/hud/hud_controller.hpp"
#include "mesh/wall.hpp"
#include "tests/content/level_fixture.hpp"
#include "toolkit/scene/ext_go_colliders.hpp"

namespace {

// Level 1's slide room at capacity 10, fed by trigger events of dogs parked far above the level.
class RoomCount : public LevelScene {
 protected:
  RoomCount() {
    Load(1);
    room = SlideRoom();
    room->dogMax = 10;
    Gc::State = GameState::Playing;
    // A copy of the wall's untouched vertices, taken before any dog enters, for Flat to compare
    // with.
    rest = room->walls[0]->mesh->Vertices();
  }
  eng::Ref<eng::Collider> NewDog() {
    auto dog = eng::Instantiate(Ls::I()->dogPf->go(), eng::Vector3(100, 500, 100), eng::Quaternion::identity);
    // A kinematic body ignores gravity, so the dog stays parked and cannot fall into a trigger and
    // be counted again.
    dog->GetComponent<eng::RigidBody>()->SetIsKinematic(true);
    return dog->GetComponent<eng::CapsuleCollider>();
  }
  void Enter(int n) {
    for (int i = 0; i < n; ++i) {
      // Dogs are kept in order of entry, so a test can send a certain one out again.
      dogs.push_back(NewDog());
      room->OnTriggerEnter(dogs.back());
    }
  }
  bool Flat() const { return room->walls[0]->mesh->Vertices() == rest; }
  eng::Color WallColour() const {
    return room->walls[0]->cGo->GetComponent<eng::MeshRenderer>()->GetMaterial()->GetColor();
  }
  eng::Ref<Room> room;
  std::vector<eng::Vector3> rest;
  std::vector<eng::Ref<eng::Collider>> dogs;
};

TEST_F(RoomCount, WallsBulgeFromTheFourthDogAndTheThirteenthExplodes) {
  Enter(3);
  EXPECT_EQ(room->dogCnt, 3);
  EXPECT_TRUE(Flat()) << "0.3 is not above the happy fill";
  // 4 / 10 = 0.4 is the first fill above 0.3.
  Enter(1);
  EXPECT_FALSE(Flat());
  const auto ls = Ls::I();
  // The colour blends over the range from 0.3 to 1: at 0.4 it has gone 0.1 / 0.7, about a seventh,
  // of the way to wallMaxC.
  const eng::Color expected = eng::Color::Lerp(room->wallC, ls->wallMaxC, (0.4f - 0.3f) / 0.7f);
  EXPECT_NEAR(WallColour().r, expected.r, 1e-5f);
  EXPECT_NEAR(WallColour().g, expected.g, 1e-5f);
  Enter(8);
  EXPECT_EQ(room->dogCnt, 12);
  EXPECT_EQ(Gc::State, GameState::Playing) << "1.2 does not explode";
  // One dog is set moving at speed 3, so that the zero velocity checked below shows the explosion
  // stopping it.
  const auto running = room->dogs[0]->rb();
  running->SetIsKinematic(false);
  running->SetVelocity({3, 0, 0});
  // 13 / 10 = 1.3 passes the limit, where 12 dogs stood exactly on 1.2.
  Enter(1);
  EXPECT_EQ(Gc::State, GameState::GameOver);
  EXPECT_FALSE(room->walls[0]->GetComponent<eng::RigidBody>().IsNull()) << "the walls break loose";
  for (const auto& wall : room->walls) {
    const auto hull = wall->cGo->GetComponent<eng::MeshCollider>();
    ASSERT_FALSE(hull.IsNull());
    EXPECT_TRUE(hull->Convex());
    EXPECT_EQ(hull->Vertices(), wall->mesh->Vertices());
    EXPECT_EQ(Velmor::ExtGo::McMesh(wall->cGo), wall->mesh) << "the collider holds the wall's own mesh";
  }
  // The explosion must be the one sound left playing.
  for (const auto& sound : Ac::I()->sounds) EXPECT_EQ(sound.source->IsPlaying(), sound.name == u"Exp");
  EXPECT_EQ(room->dogs.size(), 13u);
  EXPECT_EQ(room->dogs[0]->rb()->Constraints(), 0);
  EXPECT_EQ(running->Velocity(), eng::Vector3::zero);
  for (const auto& dog : room->dogs) EXPECT_TRUE(dog->GetComponent<eng::CapsuleCollider>()->Material().IsNull());
  // After the game over nothing is counted.
  room->OnTriggerExit(dogs[0]);
  Enter(1);
  EXPECT_EQ(room->dogCnt, 13);
  // The panel and the removal of the box colliders are checked only after a frame has run.
  harness.Step(1);
  EXPECT_TRUE(Cc::I()->gameOverComplete->GetSceneObject()->ActiveSelf()) << "the game-over panel follows";
  for (const auto& wall : room->walls) EXPECT_TRUE(wall->cGo->GetComponent<eng::BoxCollider>().IsNull());
}

TEST_F(RoomCount, LeavingCountsDownAndAnEmptiedRoomKeepsItsBulge) {
  Enter(5);
  room->OnTriggerExit(dogs[0]);
  // Holds a copy, so later changes to the mesh cannot alter it.
  const auto bulged = room->walls[0]->mesh->Vertices();  // for 0.4
  // These three exits take the fill from 0.4 to 0.3, 0.2 and 0.1. None is above 0.3, so the walls
  // are not reshaped and keep the form they had at 0.4.
  for (int i = 1; i < 4; ++i) room->OnTriggerExit(dogs[i]);
  EXPECT_EQ(room->dogCnt, 1);
  EXPECT_EQ(room->dogs.size(), 1u);
  EXPECT_EQ(room->walls[0]->mesh->Vertices(), bulged);
}

TEST_F(RoomCount, OutsidePlayOrForOtherCollidersNothingIsCounted) {
  Gc::State = GameState::Starting;
  harness.ClearLogs();
  Enter(2);
  EXPECT_EQ(room->dogCnt, 0);
  EXPECT_EQ(harness.CountLogs(u"触发消失函数"), 0u);
  Gc::State = GameState::Playing;
  // A wall's collider is no dog, so neither entering nor leaving may change the count, even during
  // play.
  room->OnTriggerEnter(room->walls[0]->cGo->GetComponent<eng::Collider>());
  EXPECT_EQ(room->dogCnt, 0);
  room->OnTriggerExit(room->walls[0]->cGo->GetComponent<eng::Collider>());
  EXPECT_EQ(room->dogCnt, 0);
  EXPECT_EQ(harness.CountLogs(u"触发消失函数"), 1u) << "leaving logs for every collider";
}

TEST_F(RoomCount, ARoomWithoutWallsNeverExplodes) {
  Load(15);  // "oddd0" in the middle row
  Gc::State = GameState::Playing;
  // The room from the constructor belonged to level 1. Clearing it lets the check below fail if no
  // room without walls turns up.
  room = nullptr;
  for (const auto& r : Rooms())
    if (r->walls.empty()) room = r;
  ASSERT_FALSE(room.IsNull());
  // Three dogs at capacity 1 make a fill of 3, far above the 1.2 that explodes a room with walls.
  room->dogMax = 1;
  Enter(3);
  EXPECT_EQ(Gc::State, GameState::Playing);
}

}  // namespace
