/*
 * Checks conversions between numbers, times, vectors, sprites, transforms and their texts. Plain
 * conversions are compared with literal results, chosen where truncation, tolerance or sign
 * matters. The transform test goes full circle: a scene object is written as text, that text is
 * parsed into a record, and records are written and parsed again, which shows what the one-decimal
 * form keeps.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/collection_casts.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/texture_casts.hpp"
#include "toolkit/data/transform_casts.hpp"
#include "toolkit/data/type_casts.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor {
// The members are 0 and 1, so 7 in the text test has no name and is written as its number.
ENG_ENUM(CastKey, IsWin, Score);
}

namespace {

using namespace Velmor;

TEST(TypeCastTest, NumberConversions) {
  EXPECT_EQ(ExtTypeCast::Frm(1.0f), 60);
  // At 60 frames a second this is 59.94, and the fraction is cut off, not rounded.
  EXPECT_EQ(ExtTypeCast::Frm(0.999f), 59);
  EXPECT_EQ(ExtTypeCast::Frm(-0.5f), -30);
  EXPECT_FLOAT_EQ(ExtTypeCast::Sec(90), 1.5f);
  // A float counts as true when it is close enough to 1: 0.9995 passes and 0.998 does not.
  EXPECT_TRUE(ExtTypeCast::B(0.9995f));
  EXPECT_FALSE(ExtTypeCast::B(0.998f));
  EXPECT_FALSE(ExtTypeCast::B(2));
  EXPECT_EQ(ExtTypeCast::I(-1.7f), -1);
  EXPECT_EQ(ExtTypeCast::Sign(0), 1);
  EXPECT_EQ(ExtTypeCast::Sign(0.0f), 1);
  // Zero counts as positive, but NaN fails every ordered comparison and so ends up as -1.
  EXPECT_EQ(ExtTypeCast::Sign(std::numeric_limits<float>::quiet_NaN()), -1);
  EXPECT_EQ(ExtTypeCast::I2(true), 0);
  EXPECT_EQ(ExtTypeCast::S(false), u"False");
}

TEST(TypeCastTest, TimeText) {
  // Fractions of a second are dropped, so 59.99 does not become a minute. 125 seconds are 2 * 60 +
  // 5. 3725 seconds hold a full hour too, but the text shows only the 2 minutes and 5 seconds left
  // after it.
  const std::pair<float, const char16_t*> cases[] = {
      {125.7f, u"02:05"}, {59.99f, u"00:59"}, {0.0f, u"00:00"}, {3725.0f, u"02:05"}, {90000.0f, u"1:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ExtTypeCast::TimeS(seconds), text) << seconds;
}

TEST(TypeCastTest, ValueTextsAndJoins) {
  EXPECT_EQ(ExtTypeCast::tS(CastKey::IsWin), u"IsWin");
  EXPECT_EQ(ExtTypeCast::tS(static_cast<CastKey>(7)), u"7");
  EXPECT_EQ(ExtTypeCast::tS(u'a'), u"a");
  EXPECT_EQ(ExtTypeCast::tS(eng::Color(1, 0.5f, 0, 1)), u"RGBA(1, 0.5, 0, 1)");
  EXPECT_EQ(ExtTypeCast::tS(eng::Vector3(1, -2.5f, 0)), u"(1, -2.5, 0)");
  EXPECT_EQ(ExtTypeCast::S(std::vector<int>{1, 2, 3}, u", ", u"[", u"]"), u"[1, 2, 3]");
  EXPECT_EQ(ExtTypeCast::S(std::vector<int>{}, u", ", u"[", u"]"), u"[]");
  // An item without a value adds an empty text, but its separator stays.
  EXPECT_EQ(ExtTypeCast::S(std::vector<std::optional<int>>{1, std::nullopt}, u";", u"", u""), u"1;");
  EXPECT_EQ(ExtTypeCast::S2(std::vector<std::vector<int>>{{1, 2}, {3}}, u",", u";", u"(", u")"), u"(1,2);(3)");
  EXPECT_EQ(ExtTypeCast::S2(std::vector<std::vector<int>>{}, u",", u"", u"(", u")"), u"");
  // With no rows, a non-empty row separator throws, while an empty one gives an empty text. The
  // single-level join above handles an empty list with any separator.
  EXPECT_THROW(ExtTypeCast::S2(std::vector<std::vector<int>>{}, u",", u";", u"(", u")"), eng::ArgumentOutOfRange);
}

TEST(TypeCastTest, PointLists) {
  // The point's second number becomes z and the extra argument the height y: (1, 2) with 5 gives
  // (1, 5, 2).
  const auto flat = ExtTypeCast::ListXz(std::vector<eng::Vector2>{{1, 2}, {3, 4}}, 5);
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(flat[0], {1, 5, 2}));
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(flat[1], {3, 5, 4}));
  const auto xz = ExtTypeCast::ListXz(std::vector<eng::Vector3>{{1, 2, 3}});
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(xz[0], {1, 3}));
  // This pair works in the xy plane: z is dropped here, and is 0 when going back to three
  // dimensions.
  const auto xy = ExtTypeCast::ListV2(std::vector<eng::Vector3>{{1, 2, 3}, {-4, 5, 6}});
  ASSERT_EQ(xy.size(), 2u);
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(xy[0], {1, 2}));
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(xy[1], {-4, 5}));
  const auto raised = ExtTypeCast::ListV3(std::vector<eng::Vector2>{{1, 2}, {-3, 4}});
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(raised[0], {1, 2, 0}));
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(raised[1], {-3, 4, 0}));
  EXPECT_TRUE(ExtTypeCast::ListV3(std::vector<eng::Vector2>{}).empty());
}

TEST(TypeCastTest, SpriteOfTheWholeTexture) {
  // Width and height differ, so swapping them would show in the rectangle.
  const auto tex = eng::MakeRef<eng::Texture2D>(8, 4);
  const auto sprite = ExtTypeCast::Spr(tex);
  EXPECT_TRUE(sprite->Texture() == tex);
  const eng::Rect rect = sprite->TextureRect();
  EXPECT_EQ(rect.x, 0.0f);
  EXPECT_EQ(rect.y, 0.0f);
  EXPECT_EQ(rect.width, 8.0f);
  EXPECT_EQ(rect.height, 4.0f);
  EXPECT_TRUE(eng::Vector2::ExactlyEqual(sprite->Pivot(), {0.5f, 0.5f}));
  // A sprite made with the engine's defaults serves as reference, so the test does not fix their
  // values itself.
  const eng::Ref<eng::Sprite> defaults = eng::Sprite::Create(tex, rect, {0.5f, 0.5f});
  EXPECT_EQ(sprite->PixelsPerUnit(), defaults->PixelsPerUnit());
  EXPECT_TRUE(eng::Vector4::ExactlyEqual(sprite->Border(), defaults->Border()));
}

TEST(TypeCastTest, TransformTextRoundTrip) {
  auto go = eng::SceneObject::Create(u"door");
  // The scale is left alone and appears as 1 in the texts below.
  go->GetTransform()->SetLocalPosition({1, 2, 3});
  go->GetTransform()->SetLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(ExtTypeCast::S(*go->GetTransform(), eng::Space::Self, true),
            u"door((1.0, 2.0, 3.0), (0.0, 90.0, 0.0), (1.0, 1.0, 1.0))");
  EXPECT_EQ(ExtTypeCast::S(*go->GetTransform(), eng::Space::Self, false),
            u"((1.0, 2.0, 3.0), (0.0, 90.0, 0.0), (1.0, 1.0, 1.0))");

  const Tf back = ExtStr::Tf(u"door((1.0, 2.0, 3.0), (0.0, 90.0, 0.0), (1.0, 1.0, 1.0))", true);
  EXPECT_EQ(back->n, u"door");
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(back->p, {1, 2, 3}));
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(back->r, {0, 90, 0}));
  // With false the name before the bracket is skipped and the record's name stays empty.
  EXPECT_EQ(ExtStr::Tf(u"door((1.0, 2.0, 3.0), (0.0, 90.0, 0.0), (1.0, 1.0, 1.0))", false)->n, u"");

  // One decimal: a half rounds away from zero, and what rounds to zero has no sign.
  EXPECT_EQ(ExtTypeCast::S(Tf::NPRS(u"h", {0.25f, -0.04f, -2.25f}, eng::Vector3(0, 0, 0), 1), true),
            u"h((0.3, 0.0, -2.3), (0.0, 0.0, 0.0), (1.0, 1.0, 1.0))");

  const float inf = std::numeric_limits<float>::infinity();
  // -0.04 and 0.05 do not survive one decimal, becoming 0.0 and 0.1, while infinities must come
  // back unchanged.
  const Tf odd = Tf::NPRS(u"x", {-0.04f, inf, -inf}, eng::Vector3(1e30f, 0.05f, 0), 1);
  const Tf read = ExtStr::Tf(ExtTypeCast::S(odd, true), true);
  EXPECT_EQ(read->p.y, inf);
  EXPECT_EQ(read->p.z, -inf);
  // The values read differ from the originals after rounding, so the texts are compared: writing
  // the parsed record again must change nothing.
  EXPECT_EQ(ExtTypeCast::S(read, true), ExtTypeCast::S(odd, true));
}

}  // namespace
