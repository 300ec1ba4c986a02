/*
 * Steps the movement components frame by frame and compares position, velocity and facing with
 * worked-out numbers. The fixture builds most movers on an object with a rigid body and feeds
 * pointer input through the engine's global input, which the controllers answer as the harness
 * steps. The game state is static and shared, so the fixture sets it to Playing and individual
 * tests pause it to see which movers stop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/harness.hpp"
#include "engine/core/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/game_controller.hpp"
#include "game/movers.hpp"
#include "game/toolkit_host.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using testsupport::ExpectNear;

class Movers : public ::testing::Test {
 protected:
  Movers() {
    InstallToolkitHost();
    Gc::State = GameState::Playing;
  }

  // T on a new object with a rigid body at pos.
  template <class T>
  eng::Ref<T> Mover(Vector3 pos = Vector3::zero) {
    auto go = eng::SceneObject::Create(u"Mover");
    go->GetTransform()->SetPosition(pos);
    // The body goes on before T, so it is already there when T is created.
    go->AddComponent<eng::RigidBody>();
    return go->AddComponent<T>();
  }
  static Vector3 Velocity(const eng::Ref<Mb>& mb) { return mb->rb()->Velocity(); }
  // A press at from in one frame, the pointer at to in the next.
  void Drag(Vector2 from, Vector2 to) {
    // Press and move fall in separate frames, so a controller takes from as the start of the drag
    // and to as a later position. The pointer is still down on return; callers release it
    // themselves.
    eng::Input::Global().PressPointer(from);
    harness.Step(1);
    eng::Input::Global().MovePointer(to);
    harness.Step(1);
  }

  eng::Harness harness;
};

TEST_F(Movers, TheWandererBlendsItsHeadingAsNumbersNotTheShortestTurn) {
  // The second and fourth values are fractions of a full turn and give the headings 350 and 10
  // degrees.
  eng::ScriptedRandom random{0, 350 / 360.0f, 0, 10 / 360.0f};
  const eng::ScopedRandomSource scripted(random);
  auto bot = Mover<BotRandomMoveController>();
  // With no time between picks, each of the two playing steps heads for a new angle.
  bot->minTime = bot->maxTime = 0;
  bot->rotSpd = 60;  // a whole blend in one frame
  harness.Step(1);
  EXPECT_FALSE(bot->rb()->UseGravity());
  ExpectNear(bot->F(), {std::sin(-10 * eng::Mathf::Deg2Rad), 0, std::cos(10 * eng::Mathf::Deg2Rad)}, 1e-4f);
  ExpectNear(Velocity(bot), bot->F() * 10, 1e-3f);
  // At 60 frames a second, 30 / 60 blends by 0.5 and (350 + 10) / 2 = 180. The shortest turn would
  // pass through 0 and face +z instead.
  bot->rotSpd = 30;  // half way from 350 to 10: 180, facing back
  harness.Step(1);
  ExpectNear(bot->F(), {0, 0, -1}, 1e-4f);
  Gc::State = GameState::Pause;
  harness.Step(1);
  ExpectNear(Velocity(bot), Vector3::zero, 0);
}

TEST_F(Movers, CollectCubesSnapsNearItsTargetAndRunsFasterFartherAway) {
  struct Case {
    float dragPixels;
    Vector3 position;
    Vector3 velocity;
  };
  // 0.02 units per pixel up the screen along +z; full speed from disTh (10) on.
  const Case cases[] = {{2.5f, {0, 0, 0.05f}, Vector3::zero}, {250, Vector3::zero, {0, 0, 5}},
                        {1000, Vector3::zero, {0, 0, 10}}};
  // At 0.02 units per pixel, 2.5 pixels put the target 0.05 away, near enough to snap to it. 250
  // pixels make 5 units and speed 5, while 1000 make 20 units but the speed stops at 10.
  for (const Case& c : cases) {
    auto cube = Mover<PlayerCollectCubesController>();
    Drag({100, 100}, {100, 100 + c.dragPixels});
    ExpectNear(cube->Tp(), c.position, 1e-4f);
    ExpectNear(Velocity(cube), c.velocity, 1e-3f);
    // The pointer must be up and the old cube gone before the next case, or its drag would not
    // begin with a fresh press.
    eng::Input::Global().ReleasePointer();
    harness.Step(1);
    eng::Destroy(cube->GetSceneObject());
  }
}

TEST_F(Movers, CollectCubesHeadsForTheOriginBeforeTheFirstPress) {
  auto cube = Mover<PlayerCollectCubesController>({0, 0, 10});
  harness.Step(1);
  // From z = 10 the origin is 10 units away, just far enough for the full speed of 10.
  ExpectNear(Velocity(cube), {0, 0, -10}, 1e-3f);
}

TEST_F(Movers, TheStickRunsByTheDragAndPullsItsAnchorAlong) {
  struct Case {
    Vector2 to;
    Vector3 velocity;
    Vector3 anchor;
  };
  const Case cases[] = {{{300, 550}, {0, 0, 10}, {300, 450, 0}}, {{350, 300}, {5, 0, 0}, {300, 300, 0}}};
  // Full speed 10 is reached 100 pixels from the anchor. A 250 pixel drag drags the anchor 150
  // pixels along, from y 300 to 450; a 50 pixel drag leaves it in place and gives speed 5.
  for (const Case& c : cases) {
    auto stick = Mover<PlayerHoleIoController>();
    Drag({300, 300}, c.to);
    ExpectNear(Velocity(stick), c.velocity, 1e-3f);
    ExpectNear(stick->mp, c.anchor, 1e-3f);
    eng::Input::Global().ReleasePointer();
    harness.Step(1);
    ExpectNear(Velocity(stick), Vector3::zero, 0);
    eng::Destroy(stick->GetSceneObject());
  }
}

TEST_F(Movers, BlocksBusterFollowsDragsOnlyWhilePlayingOrAskedTo) {
  struct Case {
    GameState state;
    bool isPlaying;
    Vector3 position;
  };
  const Case cases[] = {{GameState::Playing, false, {1, 0, 2}},
                        {GameState::Pause, true, {1, 0, 2}},
                        {GameState::Pause, false, Vector3::zero}};
  // The drag of (50, 100) pixels at 0.02 units each becomes (1, 0, 2), with screen y mapped to z.
  // Either the Playing state or the block's own flag is enough to allow it.
  for (const Case& c : cases) {
    Gc::State = c.state;
    auto block = Mover<PlayerBlocksBusterController>();
    block->isPlaying = c.isPlaying;
    Drag({100, 100}, {150, 200});
    eng::Input::Global().ReleasePointer();
    harness.Step(1);
    ExpectNear(Velocity(block), Vector3::zero, 0);
    // The body reaches the place at the next physics step.
    harness.Step(2);
    ExpectNear(block->Tp(), c.position, 1e-3f);
    eng::Destroy(block->GetSceneObject());
  }
}

TEST_F(Movers, APathIsVisitedBouncingOrLooping) {
  auto move = eng::SceneObject::Create(u"Move")->AddComponent<Move>();
  move->Pnts({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 1, false);
  std::vector<float> visits;
  for (int k = 0; k < 8; ++k) {
    harness.Step(1);
    // The points differ only in x, at 0, 1 and 2, so x alone tells which one was reached.
    visits.push_back(move->Tp().x);
  }
  EXPECT_EQ(visits, (std::vector<float>{1, 2, 1, 0, 1, 0, 1, 2}));
  // The same mover carries on from the last point, x = 2, so the first looping step wraps to 0.
  move->isLoop = true;
  visits.clear();
  for (int k = 0; k < 6; ++k) {
    harness.Step(1);
    visits.push_back(move->Tp().x);
  }
  EXPECT_EQ(visits, (std::vector<float>{0, 1, 2, 0, 1, 2}));
}

TEST_F(Movers, APathWithoutPointsLeavesTheObjectWhereItIs) {
  for (const PntTp tp : {PntTp::None, PntTp::BzrCrv, PntTp::Crs}) {
    auto move = eng::SceneObject::Create(u"Move")->AddComponent<Move>();
    move->tp = tp;
    // A place away from the origin, so that a jump to a default position would show.
    move->Tp({3, 4, 5});
    harness.Step(2);
    EXPECT_EQ(move->Tp(), Vector3(3, 4, 5));
  }
  // Too few points for a spline give no path either.
  auto move = eng::SceneObject::Create(u"Move")->AddComponent<Move>();
  move->Crs({{0, 0, 0}, {1, 0, 0}}, 0.1f, 1, CrsTp::None, 10, Vector3::zero, Vector3::zero);
  move->Tp({3, 4, 5});
  harness.Step(2);
  EXPECT_EQ(move->Tp(), Vector3(3, 4, 5));
}

TEST_F(Movers, APathFollowerWaitsForPlayUnlessToldOtherwise) {
  Gc::State = GameState::Pause;
  auto move = eng::SceneObject::Create(u"Move")->AddComponent<Move>();
  move->Pnts({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 1, false);
  move->Tp({5, 5, 5});
  harness.Step(1);
  EXPECT_EQ(move->Tp(), Vector3(5, 5, 5));
  // The paused step has not used up any of the path: the first step that moves lands on the second
  // point, as it does for a mover that was playing from the start.
  move->isPlayMv = false;
  harness.Step(1);
  EXPECT_EQ(move->Tp(), Vector3(1, 0, 0));
}

TEST_F(Movers, CamRotTurnsTheObjectAsTheMainCamera) {
  auto camera = eng::SceneObject::Create(u"Camera");
  camera->SetTag(u"MainCamera");
  camera->AddComponent<eng::Camera>();
  camera->GetTransform()->SetEulerAngles({30, 40, 0});
  auto card = eng::SceneObject::Create(u"Card")->AddComponent<CamRot>();
  harness.Step(1);
  EXPECT_TRUE(eng::Quaternion::Angle(card->Tr(), camera->GetTransform()->Rotation()) < 1e-3f);
}

}  // namespace
