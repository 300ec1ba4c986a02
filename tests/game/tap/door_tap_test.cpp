/*
 * Taps the doors of a running level and checks the rating text, the vibration, the start of the
 * slide and the opening of the door. Each test loads the menu and sets the state it needs on the
 * shared level objects before tapping.
 */
#include <gtest/gtest.h>

#include "engine/device/vibration.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"
#include "game/vibrator_controller.hpp"
#include "tests/game/tap/tap_fixture.hpp"

namespace {

TEST_F(TapScene, ADoorTapRatesAndPulsesAlwaysButOpensOnlyOnceOpenable) {
  LoadMenu();
  Gc::I()->Play();
  const auto room = door->room;
  // Requests from loading must not enter the counts below.
  eng::Vibration::Clear();
  VibratorController::vibratorBool = true;

  Tap(DoorPoint(door));
  EXPECT_TRUE(Ls::I()->slide->isSta) << "the first accepted tap starts the slide";
  EXPECT_FALSE(door->isOpen);
  EXPECT_EQ(ShownRating(), 0);
  EXPECT_EQ(eng::Vibration::Requests().size(), 1u);
  EXPECT_EQ(Exact(u"打开门"), 1u);
  EXPECT_EQ(Exact(u"震动"), 1u);

  Ls::I()->slide->isSta = false;
  // A full room earns the top rating of 3, and the 32 frames give the door time to become
  // openable.
  room->dogCnt = room->dogMax;
  harness.Step(32);
  ASSERT_TRUE(door->isCol);
  VibratorController::vibratorBool = false;
  Tap(DoorPoint(door));
  EXPECT_TRUE(door->isOpen);
  EXPECT_EQ(ShownRating(), 3);
  // Only 32 frames, about half a second, separate the taps, so the first text is still up.
  EXPECT_EQ(Ratings().size(), 2u);
  EXPECT_EQ(eng::Vibration::Requests().size(), 1u) << "no pulse with the switch off";
  EXPECT_EQ(Exact(u"震动"), 1u);

  harness.Step(60);
  EXPECT_TRUE(Ratings().empty()) << "each rating text goes after 1 s";
}

TEST_F(TapScene, TheRatingFollowsTheDoorsRoomFill) {
  LoadMenu();
  Gc::I()->Play();
  Ls::I()->dogCrtTm = 1e9f;  // no dogs
  Ls::I()->doorColTm = 1e9f;  // the door stays shut and in place
  const auto room = door->room;
  // With room for 100 the dog count reads as a percentage, and the rating changes at 60, 80 and
  // 100.
  room->dogMax = 100;
  const struct {
    int dogs;
    int rating;
  } cases[] = {{0, 0}, {59, 0}, {60, 1}, {79, 1}, {80, 2}, {99, 2}, {100, 3}, {130, 3}};
  for (const auto& c : cases) {
    room->dogCnt = c.dogs;
    Tap(DoorPoint(door));
    EXPECT_EQ(ShownRating(), c.rating) << c.dogs << " dogs of 100";
  }
}

TEST_F(TapScene, ATapMissingEveryDoorStillStartsTheSlide) {
  LoadMenu();
  Gc::I()->Play();
  Tap({2, 2});
  EXPECT_TRUE(Ls::I()->slide->isSta);
  EXPECT_TRUE(Ratings().empty());
  EXPECT_EQ(Exact(u"点击事件"), 1u);
  EXPECT_EQ(Exact(u"打开门"), 0u);
}

TEST_F(TapScene, TapsOutsidePlayDoNothing) {
  LoadMenu();
  // The start button leads to Starting, not to Playing, so the tap is dropped.
  Gc::I()->isStartButton = true;
  Tap(DoorPoint(door));
  EXPECT_EQ(Gc::State, GameState::Starting);
  EXPECT_EQ(Exact(u"点击事件"), 0u);
  EXPECT_TRUE(Player::boo);
  EXPECT_FALSE(Ls::I()->slide->isSta);
}

}  // namespace
