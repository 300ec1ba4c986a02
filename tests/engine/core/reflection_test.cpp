/*
 * Checks the enum table, access to members by their registered names, and numbered placeholders in
 * log text. Fruit mixes a gap, a negative value and an alias, so that value order differs from
 * declaration order. Base and Game list their members in static Reflect functions; the reflection
 * tests add a Game component, look up a field or method on it, then read, write or invoke through
 * the info object they get back.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/core/reflection.hpp"
#include "engine/errors/error_kinds.hpp"

namespace coretest {
// Values follow the usual C++ rule: Apple 0, Pear 1, Plum 7, Fig -2, Quince 7 again, and Kiwi one
// more than Quince, so 8.
ENG_ENUM(Fruit, Apple, Pear, Plum = 7, Fig = -2, Quince = Plum, Kiwi);
}  // namespace coretest

namespace {

using coretest::CoreTest;
using coretest::Fruit;

TEST(EnumTableTest, ValuesAscendWithTheirNames) {
  // Six names give five entries, because Quince repeats the value of Plum and is left out.
  EXPECT_EQ(eng::EnumValues<Fruit>(),
            (std::vector<Fruit>{Fruit::Fig, Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Kiwi}));
  EXPECT_EQ(eng::EnumNames<Fruit>(), (std::vector<eng::String>{u"Fig", u"Apple", u"Pear", u"Plum", u"Kiwi"}));
  EXPECT_EQ(static_cast<int>(Fruit::Kiwi), 8);
}

TEST(EnumTableTest, NameAndParse) {
  EXPECT_EQ(eng::EnumName(Fruit::Pear), u"Pear");
  EXPECT_EQ(eng::EnumName(Fruit::Quince), u"Plum") << "an alias gives the first declared name";
  // A value that no enumerator has is named by its decimal digits.
  EXPECT_EQ(eng::EnumName(static_cast<Fruit>(42)), u"42");
  // Parsing does accept the alias and gives the shared value 7, so parsing and then naming turns
  // Quince into Plum.
  EXPECT_EQ(eng::EnumParse<Fruit>(u"Quince"), Fruit::Plum);
  EXPECT_EQ(eng::EnumParse<Fruit>(u"Fig"), Fruit::Fig);
  EXPECT_FALSE(eng::EnumParse<Fruit>(u"fig").has_value());
  EXPECT_FALSE(eng::EnumParse<Fruit>(u"").has_value());
}

class Base : public eng::Behaviour {
 public:
  int lives = 3;
  void Reset() { lives = 0; }
  static void Reflect(eng::ClassBuilder<Base> b) { b.Field("lives", &Base::lives).Method("Reset", &Base::Reset); }
};

class Game : public Base {
 public:
  float score = 1.5f;
  eng::String player = u"Player";
  static inline int level = 1;
  static void Reflect(eng::ClassBuilder<Game> b) {
    // Base takes its own builder type, and the builder for Game converts to it. Game's own list
    // names neither lives nor Reset, so they come in through this call.
    Base::Reflect(b);
    b.Field("score", &Game::score).Field("player", &Game::player).Field("Level", &Game::level);
  }
};

using ReflectionTest = CoreTest;

TEST_F(ReflectionTest, FieldsByNameReadAndWriteTypedValues) {
  auto game = eng::SceneObject::Create(u"g")->AddComponent<Game>();
  const eng::FieldInfo* score = eng::Reflection::FindField(*game, std::string_view("score"));
  ASSERT_NE(score, nullptr);
  EXPECT_FLOAT_EQ(score->Get<float>(*game), 1.5f);
  score->Set(*game, 4.0f);
  EXPECT_FLOAT_EQ(game->score, 4.0f);

  const eng::FieldInfo* player = eng::Reflection::FindField(*game, std::u16string_view(u"player"));
  ASSERT_NE(player, nullptr);
  // The type is spelled out because a bare literal would not be deduced as eng::String.
  player->Set<eng::String>(*game, u"Ann");
  EXPECT_EQ(game->player, u"Ann");

  // Lookup goes by the registered name, "Level", not by the member's spelling, level.
  const eng::FieldInfo* level = eng::Reflection::FindField(*game, std::string_view("Level"));
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->IsStatic());
  level->Set(*game, 9);
  EXPECT_EQ(Game::level, 9);

  const eng::FieldInfo* lives = eng::Reflection::FindField(*game, std::string_view("lives"));
  ASSERT_NE(lives, nullptr) << "fields of the base are found on the derived object";
  EXPECT_EQ(lives->Get<int>(*game), 3);
}

TEST_F(ReflectionTest, UnknownNameGivesNothingWrongTypeRaisesTypeMismatch) {
  auto game = eng::SceneObject::Create(u"g")->AddComponent<Game>();
  EXPECT_EQ(eng::Reflection::FindField(*game, std::string_view("nothing")), nullptr);
  const eng::FieldInfo* score = eng::Reflection::FindField(*game, std::string_view("score"));
  ASSERT_NE(score, nullptr);
  EXPECT_THROW(score->Get<int>(*game), eng::TypeMismatch);
  // No numeric conversion is made: the field is a float and 2.0 is a double, so even this write is
  // refused.
  EXPECT_THROW(score->Set(*game, 2.0), eng::TypeMismatch);
  EXPECT_THROW(score->SetAny(*game, std::any(eng::String(u"x"))), eng::TypeMismatch);
  EXPECT_FLOAT_EQ(game->score, 1.5f);
}

TEST_F(ReflectionTest, MethodsByName) {
  auto game = eng::SceneObject::Create(u"g")->AddComponent<Game>();
  const eng::MethodInfo* reset = eng::Reflection::FindMethod(*game, "Reset");
  ASSERT_NE(reset, nullptr);
  reset->Invoke(*game);
  EXPECT_EQ(game->lives, 0);
  EXPECT_EQ(eng::Reflection::FindMethod(*game, "Missing"), nullptr);
}

TEST(LogFormatTest, FillsNumberedPlaceholders) {
  EXPECT_EQ(eng::Log::Format(u"{0}: {1}\n{2}", {u"Error", u"boom", u"trace"}), u"Error: boom\ntrace");
  // Arguments may repeat and come in any order: with a and b, {1}{0}{1} gives bab. Doubled braces
  // stand for single ones.
  EXPECT_EQ(eng::Log::Format(u"{1}{0}{1} {{x}}", {u"a", u"b"}), u"bab {x}");
  // Three malformed cases: an index past the last argument, a placeholder that is not a number,
  // and a closing brace without a partner.
  EXPECT_THROW(eng::Log::Format(u"{2}", {u"a"}), eng::FormatError);
  EXPECT_THROW(eng::Log::Format(u"{x}", {u"a"}), eng::FormatError);
  EXPECT_THROW(eng::Log::Format(u"a}", {}), eng::FormatError);
}

}  // namespace
