/*
 * Sends taps into a running level to show how the player's mask images hold back the slide until
 * one tap lands inside them. LoadMenu shuts the gate and empties maskUIs, so masks are added after
 * it and before the first tap. Player::boo is true while the gate is shut; the log and the slide's
 * isSta tell whether a tap got through.
 */
#include <gtest/gtest.h>

#include "game/slide.hpp"
#include "tests/game/tap/tap_fixture.hpp"

namespace {

// The mask covers the lower left 100 x 100 pixels; the door is elsewhere.
TEST_F(TapScene, TheGateIgnoresTapsOutsideTheMaskAreasUntilOneLandsInside) {
  LoadMenu();
  player->maskUIs = {MaskImage(0, 0, 100, 100)};
  Gc::I()->Play();
  ASSERT_FALSE(player->InMaskUI({DoorPoint(door).x, DoorPoint(door).y, 0}));

  Tap(DoorPoint(door));
  EXPECT_EQ(Exact(u"True"), 1u) << "only the gate is logged";
  EXPECT_EQ(Exact(u"点击事件"), 0u);
  EXPECT_TRUE(Ratings().empty());
  EXPECT_FALSE(Ls::I()->slide->isSta);

  Tap({50, 50});
  EXPECT_FALSE(Player::boo);
  EXPECT_EQ(Exact(u"False"), 1u);
  EXPECT_EQ(Exact(u"点击事件"), 1u);
  EXPECT_TRUE(Ls::I()->slide->isSta);

  Tap(DoorPoint(door));
  EXPECT_EQ(Exact(u"点击事件"), 2u) << "once open, the gate lets taps through anywhere";
  EXPECT_EQ(ShownRating(), 0);
}

TEST_F(TapScene, WithoutMaskAreasTheGateLetsTheFirstTapThrough) {
  LoadMenu();
  Gc::I()->Play();
  EXPECT_FALSE(player->InMaskUI({50, 50, 0}));
  Tap(DoorPoint(door));
  EXPECT_FALSE(Player::boo);
  EXPECT_TRUE(Ls::I()->slide->isSta);
  EXPECT_EQ(ShownRating(), 0);
}

// (320, 520) lies in the second image alone, so stopping after the first would fail; (101, 50) is
// just past the first one's right edge.
TEST_F(TapScene, InMaskUITestsEveryImageInTurn) {
  LoadMenu();
  player->maskUIs = {MaskImage(0, 0, 100, 100), MaskImage(300, 500, 50, 50)};
  const struct {
    eng::Vector3 pos;
    bool inside;
  } cases[] = {{{50, 50, 0}, true}, {{320, 520, 0}, true}, {{200, 200, 0}, false}, {{101, 50, 0}, false}};
  for (const auto& c : cases) EXPECT_EQ(player->InMaskUI(c.pos), c.inside) << c.pos.x << ", " << c.pos.y;
}

}  // namespace
