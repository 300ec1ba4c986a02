/*
 * Writes and reads settings through the typed accessors and compares them with the raw content of
 * the harness's store. The registered default of a key fixes both the value read while nothing is
 * stored and the type that may be stored, so the fixture installs its table before a test body
 * runs. Single values go in as a number or text; lists become one text joined by semicolons, which
 * the tests also write by hand to reach malformed input.
 */
#include "toolkit/data/stored_settings.hpp"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/store/store.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// Test keys of each stored kind, with defaults of this test's own (the game's table is checked with the game):
// flags, whole and real numbers, a text, and list keys as texts.
constexpr Data kFlag = Data::IsWin, kOtherFlag = Data::IsVib, kWhole = Data::Level, kCount = Data::Coin,
               kReal = Data::Score, kText = Data::PlayerName, kNumbers = Data::LevelData, kWords = Data::Characters,
               kFlags = Data::Clothes, kPoints = Data::Faces;

// The key's text in the store.
eng::String Name(Data key) { return eng::EnumName(key); }

class StoredSettingsTest : public ::testing::Test {
 protected:
  // The harness is a member, so it already exists when this body runs, and the table is registered
  // with an engine in place.
  StoredSettingsTest() {
    ExtData::Register({{kFlag, true}, {kOtherFlag, true}, {kWhole, 3}, {kCount, 0}, {kReal, 2.5f},
                       {kText, eng::String(u"Tester")}, {kNumbers, eng::String()}, {kWords, eng::String()},
                       {kFlags, eng::String()}, {kPoints, eng::String()}});
  }
  // The registry lives outside the fixture and would carry these defaults into later tests.
  // Registering an empty table replaces it, and this body runs before the harness member is
  // destroyed.
  ~StoredSettingsTest() override { ExtData::Register({}); }
  eng::Store& store() { return harness.GetStore(); }
  eng::Harness harness;
};

// A number outside the table above, so the key has no default and therefore no stored type.
constexpr Data kUnregistered = static_cast<Data>(99);

TEST_F(StoredSettingsTest, EmptyStoreGivesTheRegisteredDefaults) {
  EXPECT_TRUE(ExtData::B(kFlag));
  EXPECT_TRUE(ExtData::B(kOtherFlag));
  EXPECT_EQ(ExtData::I(kWhole), 3);
  EXPECT_EQ(ExtData::F(kReal), 2.5f);
  EXPECT_EQ(ExtData::S(kText), u"Tester");
  EXPECT_EQ(ExtData::S(kPoints), u"");
  const std::any level = ExtData::Get<std::any>(kWhole);
  EXPECT_EQ(std::any_cast<int>(level), 3);
  EXPECT_FALSE(store().HasKey(Name(kWhole)));  // a read never writes
}

TEST_F(StoredSettingsTest, TheRegistryInstalledDecidesWhatIsStoredAndHow) {
  // With no default for the key, setting it stores nothing and reading it as text gives an empty
  // text.
  ExtData::Register({});
  ExtData::Set(kCount, 40);
  EXPECT_FALSE(store().HasKey(Name(kCount)));
  EXPECT_EQ(ExtData::S(kCount), u"");
  // A text default turns the same key, a whole number in the fixture's table, into a text key:
  // u"40" is now accepted and the int 40 refused.
  ExtData::Register({{kCount, eng::String(u"none")}});
  EXPECT_EQ(ExtData::S(kCount), u"none");
  ExtData::Set(kCount, u"40");
  EXPECT_EQ(store().GetString(Name(kCount)), u"40");
  EXPECT_EQ(store().GetString(u"Coin"), u"40") << "a key is stored under its name";
  EXPECT_THROW(ExtData::Set(kCount, 40), eng::TypeMismatch);
}

TEST_F(StoredSettingsTest, FlagIsTrueOnlyForTheStoredOne) {
  // Any number other than 1 reads as false, so 2 does not count as true, and the registered
  // default of true no longer applies once something is stored.
  store().SetInt(Name(kFlag), 2);
  EXPECT_FALSE(ExtData::B(kFlag));
  store().SetInt(Name(kFlag), 1);
  EXPECT_TRUE(ExtData::B(kFlag));
  ExtData::Set(kOtherFlag, false);
  // The fallback 7 would come back if the key were missing, so 0 proves that false was really
  // written.
  EXPECT_EQ(store().GetInt(Name(kOtherFlag), 7), 0);
  EXPECT_FALSE(ExtData::B(kOtherFlag));
}

TEST_F(StoredSettingsTest, ValuesAreStoredUnderTheKeyNameInTheDefaultsForm) {
  ExtData::Set(kReal, 12.5f);
  EXPECT_EQ(store().GetFloat(Name(kReal)), 12.5f);
  EXPECT_EQ(ExtData::F(kReal), 12.5f);
  ExtData::Set(kCount, 40);
  EXPECT_EQ(store().GetInt(Name(kCount)), 40);
  ExtData::Set(kText, u"Ann");
  EXPECT_EQ(store().GetString(Name(kText)), u"Ann");
  EXPECT_EQ(ExtData::Get<eng::String>(kText), u"Ann");
}

TEST_F(StoredSettingsTest, ValueOfAnotherTypeIsRefusedAndNothingIsStored) {
  ExtData::Set(kReal, 3.0f);
  EXPECT_THROW(ExtData::Set(kReal, 7), eng::TypeMismatch);
  EXPECT_THROW(ExtData::Set(kReal, 7.0), eng::TypeMismatch);  // a double is not a float
  EXPECT_THROW(ExtData::Set(kFlag, 1), eng::TypeMismatch);
  // An empty any has no type to match the int default, so it is refused like a wrong type.
  EXPECT_THROW(ExtData::Set(kWhole, std::any()), eng::TypeMismatch);
  // The refused writes leave the earlier 3.0 in place.
  EXPECT_EQ(ExtData::F(kReal), 3.0f);
  EXPECT_FALSE(store().HasKey(Name(kFlag)));
}

TEST_F(StoredSettingsTest, ReadWithAnotherResultTypeIsRefused) {
  EXPECT_THROW(ExtData::I(kReal), eng::TypeMismatch);
  EXPECT_THROW(ExtData::S(kWhole), eng::TypeMismatch);
  EXPECT_THROW(ExtData::V3(kText), eng::TypeMismatch);
}

TEST_F(StoredSettingsTest, UnregisteredKeyStoresNothingAndReadsAsNoValue) {
  ExtData::Set(kUnregistered, 5);
  ExtData::SetList(kUnregistered, std::vector<int>{1, 2});
  EXPECT_FALSE(store().HasKey(u"99"));
  EXPECT_EQ(ExtData::S(kUnregistered), u"");
  EXPECT_FALSE(ExtData::Get<std::any>(kUnregistered).has_value());
  // A text or an any can express "no value" by being empty, but an int cannot, so this read
  // throws.
  EXPECT_THROW(ExtData::I(kUnregistered), eng::KeyNotFound);
  EXPECT_TRUE(ExtData::ListI(kUnregistered).empty());
}

TEST_F(StoredSettingsTest, IntegerListRoundTripsAsSemicolonText) {
  ExtData::SetList(kNumbers, std::vector<int>{1, 2, 3});
  EXPECT_EQ(store().GetString(Name(kNumbers)), u"1;2;3");
  EXPECT_EQ(ExtData::ListI(kNumbers), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ExtData::GetList<int>(kNumbers), (std::vector<int>{1, 2, 3}));
  ExtData::SetList(kNumbers, std::vector<int>{});
  // Getting the empty text rather than the fallback u"x" shows that an empty list is stored, not
  // removed.
  EXPECT_EQ(store().GetString(Name(kNumbers), u"x"), u"");
  EXPECT_TRUE(ExtData::ListI(kNumbers).empty());
}

TEST_F(StoredSettingsTest, EmptyItemsAreSkippedButBlankItemsAreRead) {
  struct Case {
    const char16_t* text;
    std::vector<int> ints;
  };
  // Empty pieces vanish, so "1;;2" gives two numbers, while a blank piece or a word is parsed and
  // becomes 0: "1; ;2" gives 1, 0, 2.
  for (const Case& c : {Case{u"1;;2", {1, 2}}, Case{u"1; ;2", {1, 0, 2}}, Case{u";4;", {4}}, Case{u"x;5", {0, 5}}}) {
    store().SetString(Name(kNumbers), c.text);
    EXPECT_EQ(ExtData::ListI(kNumbers), c.ints) << eng::ToUtf8(c.text);
  }
}

TEST_F(StoredSettingsTest, TextItemHoldingTheSeparatorComesBackSplit) {
  // The items are joined to "a;b;c" without escaping, so the border between the two original items
  // is lost.
  ExtData::SetList(kWords, std::vector<eng::String>{u"a", u"b;c"});
  EXPECT_EQ(ExtData::ListS(kWords), (std::vector<eng::String>{u"a", u"b", u"c"}));
}

TEST_F(StoredSettingsTest, FlagListUsesTrueAndFalseTexts) {
  ExtData::SetList(kFlags, std::vector<bool>{true, false, true});
  EXPECT_EQ(store().GetString(Name(kFlags)), u"True;False;True");
  EXPECT_EQ(ExtData::ListB(kFlags), (std::vector<bool>{true, false, true}));
  // The match is case-sensitive: lower-case "true" reads as false.
  store().SetString(Name(kFlags), u"true;True");
  EXPECT_EQ(ExtData::ListB(kFlags), (std::vector<bool>{false, true}));
}

TEST_F(StoredSettingsTest, VectorListsUseTheVectorTextAndFailOnAMalformedItem) {
  ExtData::SetList(kPoints, std::vector<eng::Vector3>{{1, 2, 3}, {4.5f, 0, -1}});
  // Commas within a vector do not clash with the semicolon between items.
  EXPECT_EQ(store().GetString(Name(kPoints)), u"(1, 2, 3);(4.5, 0, -1)");
  const auto read = ExtData::ListV3(kPoints);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(read[1], {4.5f, 0, -1}));
  ExtData::SetList(kPoints, std::vector<eng::Vector2Int>{{1, -2}});
  EXPECT_EQ(ExtData::ListV2I(kPoints), (std::vector<eng::Vector2Int>{{1, -2}}));
  // Unlike a bad item in an integer list, which reads as 0, one bad component makes the whole read
  // throw.
  store().SetString(Name(kPoints), u"(1, x, 3)");
  EXPECT_THROW(ExtData::ListV3(kPoints), eng::FormatError);
}

TEST_F(StoredSettingsTest, ListWithOwnItemTextsAndGeneralValues) {
  // The given function makes the item text, here 3 to "***", and the reader's function below turns
  // it back into its length, 3.
  ExtData::SetList(kWords, std::vector<int>{3, 4}, [](int v) { return eng::String(v, u'*'); });
  EXPECT_EQ(store().GetString(Name(kWords)), u"***;****");
  const auto lengths = ExtData::GetList(kWords, [](const eng::String& s) { return s.size(); });
  EXPECT_EQ(lengths, (std::vector<std::size_t>{3, 4}));
  const auto objs = ExtData::GetListObj(kWords, [](const eng::String& s) { return s + u"!"; });
  ASSERT_EQ(objs.size(), 2u);
  EXPECT_EQ(std::any_cast<eng::String>(objs[0]), u"***!");
}

TEST_F(StoredSettingsTest, ItemsOfATypeWithoutStoredFormAreTextTakenAsThatType) {
  store().SetString(Name(kWords), u"a;b");
  // The items stay texts and cannot be taken as double. The empty text below has no items, so
  // nothing is converted and nothing throws.
  EXPECT_THROW(ExtData::GetList<double>(kWords), eng::TypeMismatch);
  store().SetString(Name(kWords), u"");
  EXPECT_TRUE(ExtData::GetList<double>(kWords).empty());
}

TEST_F(StoredSettingsTest, ListsNeedATextKey) {
  // The key's default is an int, while a list is stored as text, so both directions are refused.
  EXPECT_THROW(ExtData::SetList(kWhole, std::vector<int>{1}), eng::TypeMismatch);
  EXPECT_THROW(ExtData::ListI(kWhole), eng::TypeMismatch);
}

}  // namespace
