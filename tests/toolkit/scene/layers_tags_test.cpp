/*
 * Checks the layer and mask helpers, the text of tags, the enum tests and the DrawIfAttribute
 * constructors. Masks are computed from the layer number alone, while names are looked up in the
 * engine's table, which a test must fill through SetName under a live harness.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/app/harness.hpp"
#include "engine/core/layers.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/draw_if_attribute.hpp"
#include "toolkit/scene/ext_enum.hpp"
#include "toolkit/scene/ext_lyr.hpp"
#include "toolkit/scene/layers.hpp"
#include "toolkit/scene/tags.hpp"

namespace {

using namespace Velmor;

TEST(Layers, MasksUseTheLowFiveBitsOfTheLayer) {
  struct Case {
    int layer;
    int mask;
  };
  // The mask is 1 << (layer & 31): 33 wraps to 1 and gives 2, while -1 wraps to 31 and sets the
  // sign bit, which is INT_MIN.
  for (const Case c : {Case{7, 128}, Case{0, 1}, Case{32, 1}, Case{31, INT_MIN}, Case{-1, INT_MIN}, Case{33, 2}})
    EXPECT_EQ(ExtLyr::LyrLm(c.layer), c.mask) << c.layer;
  EXPECT_EQ(ExtLyr::LyrLm(Lyr::Door), Lm::Door);
  EXPECT_EQ(Lm::Wall, 512);
  EXPECT_EQ(Lm::Silde, 64);
}

// Names come from the engine's layer table, whatever the constants say.
TEST(Layers, NamesAndNumbersComeFromTheEnginesTable) {
  eng::Harness harness;
  // Runs before the first SetName, so a layer that has a constant still has no name.
  EXPECT_EQ(ExtLyr::NameLyr(u"Door"), -1) << "an empty table names no layer";
  EXPECT_EQ(ExtLyr::LyrName(Lyr::Door), u"");
  eng::Layers::SetName(2, u"Ignore Raycast");
  eng::Layers::SetName(3, u"Dog");
  eng::Layers::SetName(7, u"Door");
  eng::Layers::SetName(8, u"Floor");
  eng::Layers::SetName(4, u"Water");
  eng::Layers::SetName(9, u"Wall");
  eng::Layers::SetName(12, u"Extra");
  EXPECT_EQ(ExtLyr::NameLyr(u"Door"), Lyr::Door);
  EXPECT_EQ(ExtLyr::NameLyr(u"Ignore Raycast"), Lyr::IgnoreRaycast);
  EXPECT_EQ(ExtLyr::NameLyr(u"Extra"), 12);
  EXPECT_EQ(ExtLyr::LyrName(12), u"Extra");
  EXPECT_EQ(ExtLyr::NameLm(u"Extra"), 1 << 12);
  EXPECT_EQ(ExtLyr::LyrName(Lyr::Floor), u"Floor");
  EXPECT_EQ(ExtLyr::LyrName(20), u"");
  // Unlike the mask calculation, the name lookup does not wrap, so -1 does not stand for layer 31.
  EXPECT_EQ(ExtLyr::LyrName(-1), u"");
  EXPECT_EQ(ExtLyr::NameLyr(u"Nowhere"), -1);
  EXPECT_EQ(ExtLyr::NameLyr(u""), -1);
  // An unknown name yields layer -1, whose mask is bit 31. The mask alone therefore cannot tell it
  // from a real layer 31.
  EXPECT_EQ(ExtLyr::NameLm(u"Nowhere"), INT_MIN);
  EXPECT_EQ(ExtLyr::NameLm(u"Dog"), Lm::Dog);
  EXPECT_EQ(ExtLyr::LmLyr(Lm::Wall), Lyr::Wall);
  // With several bits set, the lowest wins: bits 3 and 9 give layer 3.
  EXPECT_EQ(ExtLyr::LmLyr(Lm::Dog | Lm::Wall), Lyr::Dog);
  EXPECT_EQ(ExtLyr::LmLyr(INT_MIN), 31);
  EXPECT_EQ(ExtLyr::LmLyr(0), -1);
  EXPECT_EQ(ExtLyr::LmName(Lm::Water), u"Water");
  EXPECT_EQ(ExtLyr::LmName(0), u"");
}

TEST(Tags, TextIsTheValueName) {
  EXPECT_EQ(ExtTypeCast::tS(Tag::Dog), u"Dog");
  EXPECT_EQ(static_cast<int>(Tag::Room), 11);
  EXPECT_EQ(ExtTypeCast::tS(Tag::GameController), u"GameController");
}

TEST(ExtEnumTests, ArgumentTypeSelectsTheTest) {
  // RoundTp and Nzp both have an N, so the overload is chosen by the argument's enum type.
  EXPECT_TRUE(ExtEnum::IsN(RoundTp::N));
  EXPECT_FALSE(ExtEnum::IsN(RoundTp::Round));
  EXPECT_TRUE(ExtEnum::IsN(Nzp::N));
  EXPECT_FALSE(ExtEnum::IsN(Nzp::P));
  EXPECT_TRUE(ExtEnum::IsPingPong(RepTp::PingPong));
  EXPECT_TRUE(ExtEnum::IsDir(RoundTp::Dir));
  EXPECT_FALSE(ExtEnum::IsZ(Nzp::P));
}

TEST(DrawIf, ConstructorsFillTheirFields) {
  const DrawIfAttribute single(u"followType", typeid(int), 0, CompTp::NotEqual, DisableTp::DontDraw);
  EXPECT_EQ(single.name, u"followType");
  EXPECT_EQ(single.type, typeid(int));
  // any_cast throws if the stored type is not exactly int, so this also checks the type.
  EXPECT_EQ(std::any_cast<int>(single.value), 0);
  EXPECT_EQ(single.compTp, CompTp::NotEqual);
  EXPECT_TRUE(single.values.empty());
  // A braced list of std::any values picks the list constructor, which compares with Or by default
  // and leaves the single value empty.
  const DrawIfAttribute list(u"mode", typeid(int), {std::any(1), std::any(3)});
  EXPECT_EQ(list.compTp, CompTp::Or);
  EXPECT_EQ(list.disableTp, DisableTp::DontDraw);
  EXPECT_FALSE(list.value.has_value());
  EXPECT_EQ(list.values.size(), 2u);
  const DrawIfAttribute defaults(u"x", typeid(bool), true);
  EXPECT_EQ(defaults.compTp, CompTp::Equals);
  EXPECT_EQ(defaults.disableTp, DisableTp::DontDraw);
}

}  // namespace
