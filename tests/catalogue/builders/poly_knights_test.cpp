/*
 * Checks the texts that PolyKnights generates: the ring of walls and towers of a castle, written
 * as tokens separated by spaces, and the resource paths. The ring tests split the text and compare
 * whole token lists, so order and angles both count.
 */
#include "catalogue/builders/poly_knights.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/string_ops.hpp"

namespace {

using PK = PolyKnights;

std::vector<eng::String> Tokens(const eng::String& text) { return Velmor::ExtStr::RgxSplitSpc(text); }

// Tower angles rise by 45 for eight sides and wrap from 315 to 0. The ring starts at the gate,
// whose token is the wall text with its first letter replaced by d.
TEST(PolyKnights, RingTextMovesTheSideBeforeTheGateToTheEnd) {
  const eng::String text = PK::CastleRoundStr(3, 1, 1, 45, u"xxx1", u"t;o,aaW;", u"", false);
  // Side 0 was t1 90, w, w, w, w, w; its element 3 became the gate and its first three moved behind side 7.
  const std::vector<eng::String> expected = {
      u"dxx1",          u"xxx1", u"xxx1",          u"t;o,aaW;135", u"xxx1", u"t;o,aaW;180", u"xxx1",
      u"t;o,aaW;225",   u"xxx1", u"t;o,aaW;270",   u"xxx1",        u"xxx1", u"xxx1",        u"xxx1",
      u"xxx1",          u"t;o,aaW;315", u"xxx1",   u"t;o,aaW;0",   u"xxx1", u"t;o,aaW;45",  u"xxx1",
      u"t;o,aaW;90",    u"xxx1", u"xxx1"};
  EXPECT_EQ(Tokens(text), expected) << eng::ToUtf8(text);
}

// With the last argument true the gate's first letter is i. The second tower text appears once and
// repeats the angle before it, 270.
TEST(PolyKnights, RingTextWithTowersBetweenWalls) {
  const eng::String text = PK::CastleRoundStr(2, 0, 1, 30, u"xux1", u"t;o,aW;", u"t;x,aW;", true);
  const std::vector<eng::String> expected = {u"iux1", u"xux1", u"t;o,aW;180", u"xux1", u"t;o,aW;270",
                                             u"xux1", u"t;x,aW;270", u"xux1", u"t;o,aW;0", u"xux1",
                                             u"t;o,aW;90", u"xux1"};
  EXPECT_EQ(Tokens(text), expected) << eng::ToUtf8(text);
}

// With a first argument of 0 no wall is left to become the gate, and the call throws instead of
// returning a ring without one.
TEST(PolyKnights, RingTextWithoutAGateWallFails) {
  EXPECT_THROW(PK::CastleRoundStr(0, 1, 1, 45, u"xxx1", u"t;o,aaW;", u"", false), eng::ArgumentOutOfRange);
}

TEST(PolyKnights, ResourcePaths) {
  EXPECT_EQ(PK::EnvPf(u"Tree_01_Snow", true), u"PolygonKnights/Prefabs/Environments/Snow/SM_Env_Tree_01_Snow");
  EXPECT_EQ(PK::BldPf(u"Tent_01", false), u"PolygonKnights/Prefabs/Buildings/SM_Bld_Tent_01");
  // The enumerator's own leading underscore joins it to "Mat"; Blue has none, so MatChrPath
  // supplies it.
  EXPECT_EQ(PK::MatPath(PK::Mat::_Variation_02_Dark), u"PolygonKnights/Materials/PolyKnights_Mat_Variation_02_Dark");
  EXPECT_EQ(PK::MatChrPath(PK::MatChr::Blue), u"PolygonKnights/Materials/PolyKnights_Character_Mat_Blue");
}

}  // namespace
