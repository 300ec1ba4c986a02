#include "toolkit/data/stored_settings.hpp"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/store/store.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

// A registry of the game's shape: flags, numbers, texts and the list keys as texts.
class StoredSettingsTest : public ::testing::Test {
 protected:
  StoredSettingsTest() {
    ExtData::Register({{Data::IsWin, true},
                       {Data::Score, 0.0f},
                       {Data::Best, 0.0f},
                       {Data::Level, 1},
                       {Data::Diamond, 0},
                       {Data::Coin, 0},
                       {Data::PlayerName, eng::String(u"Player")},
                       {Data::IsVib, true},
                       {Data::LevelData, eng::String()},
                       {Data::Characters, eng::String()},
                       {Data::Clothes, eng::String()},
                       {Data::Faces, eng::String()}});
  }
  ~StoredSettingsTest() override { ExtData::Register({}); }
  eng::Store& store() { return harness.GetStore(); }
  eng::Harness harness;
};

constexpr Data kUnregistered = static_cast<Data>(99);

TEST_F(StoredSettingsTest, EmptyStoreGivesTheRegisteredDefaults) {
  EXPECT_TRUE(ExtData::B(Data::IsWin));
  EXPECT_TRUE(ExtData::B(Data::IsVib));
  EXPECT_EQ(ExtData::I(Data::Level), 1);
  EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Player");
  EXPECT_EQ(ExtData::S(Data::Faces), u"");
  const std::any level = ExtData::Get<std::any>(Data::Level);
  EXPECT_EQ(std::any_cast<int>(level), 1);
  EXPECT_FALSE(store().HasKey(u"Level"));  // a read never writes
}

TEST_F(StoredSettingsTest, TheRegistryInstalledDecidesWhatIsStoredAndHow) {
  ExtData::Register({});
  ExtData::Set(Data::Coin, 40);
  EXPECT_FALSE(store().HasKey(u"Coin"));
  EXPECT_EQ(ExtData::S(Data::Coin), u"");
  ExtData::Register({{Data::Coin, eng::String(u"none")}});
  EXPECT_EQ(ExtData::S(Data::Coin), u"none");
  ExtData::Set(Data::Coin, u"40");
  EXPECT_EQ(store().GetString(u"Coin"), u"40");
  EXPECT_THROW(ExtData::Set(Data::Coin, 40), eng::TypeMismatch);
}

TEST_F(StoredSettingsTest, FlagIsTrueOnlyForTheStoredOne) {
  store().SetInt(u"IsWin", 2);
  EXPECT_FALSE(ExtData::B(Data::IsWin));
  store().SetInt(u"IsWin", 1);
  EXPECT_TRUE(ExtData::B(Data::IsWin));
  ExtData::Set(Data::IsVib, false);
  EXPECT_EQ(store().GetInt(u"IsVib", 7), 0);
  EXPECT_FALSE(ExtData::B(Data::IsVib));
}

TEST_F(StoredSettingsTest, ValuesAreStoredUnderTheKeyNameInTheDefaultsForm) {
  ExtData::Set(Data::Score, 12.5f);
  EXPECT_EQ(store().GetFloat(u"Score"), 12.5f);
  EXPECT_EQ(ExtData::F(Data::Score), 12.5f);
  ExtData::Set(Data::Coin, 40);
  EXPECT_EQ(store().GetInt(u"Coin"), 40);
  ExtData::Set(Data::PlayerName, u"Ann");
  EXPECT_EQ(store().GetString(u"PlayerName"), u"Ann");
  EXPECT_EQ(ExtData::Get<eng::String>(Data::PlayerName), u"Ann");
}

TEST_F(StoredSettingsTest, ValueOfAnotherTypeIsRefusedAndNothingIsStored) {
  ExtData::Set(Data::Score, 3.0f);
  EXPECT_THROW(ExtData::Set(Data::Score, 7), eng::TypeMismatch);
  EXPECT_THROW(ExtData::Set(Data::Score, 7.0), eng::TypeMismatch);  // a double is not a float
  EXPECT_THROW(ExtData::Set(Data::IsWin, 1), eng::TypeMismatch);
  EXPECT_THROW(ExtData::Set(Data::Level, std::any()), eng::TypeMismatch);
  EXPECT_EQ(ExtData::F(Data::Score), 3.0f);
  EXPECT_FALSE(store().HasKey(u"IsWin"));
}

TEST_F(StoredSettingsTest, ReadWithAnotherResultTypeIsRefused) {
  EXPECT_THROW(ExtData::I(Data::Score), eng::TypeMismatch);
  EXPECT_THROW(ExtData::S(Data::Level), eng::TypeMismatch);
  EXPECT_THROW(ExtData::V3(Data::PlayerName), eng::TypeMismatch);
}

TEST_F(StoredSettingsTest, UnregisteredKeyStoresNothingAndReadsAsNoValue) {
  ExtData::Set(kUnregistered, 5);
  ExtData::SetList(kUnregistered, std::vector<int>{1, 2});
  EXPECT_FALSE(store().HasKey(u"99"));
  EXPECT_EQ(ExtData::S(kUnregistered), u"");
  EXPECT_FALSE(ExtData::Get<std::any>(kUnregistered).has_value());
  EXPECT_THROW(ExtData::I(kUnregistered), eng::KeyNotFound);
  EXPECT_TRUE(ExtData::ListI(kUnregistered).empty());
}

TEST_F(StoredSettingsTest, IntegerListRoundTripsAsSemicolonText) {
  ExtData::SetList(Data::LevelData, std::vector<int>{1, 2, 3});
  EXPECT_EQ(store().GetString(u"LevelData"), u"1;2;3");
  EXPECT_EQ(ExtData::ListI(Data::LevelData), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ExtData::GetList<int>(Data::LevelData), (std::vector<int>{1, 2, 3}));
  ExtData::SetList(Data::LevelData, std::vector<int>{});
  EXPECT_EQ(store().GetString(u"LevelData", u"x"), u"");
  EXPECT_TRUE(ExtData::ListI(Data::LevelData).empty());
}

TEST_F(StoredSettingsTest, EmptyItemsAreSkippedButBlankItemsAreRead) {
  struct Case {
    const char16_t* text;
    std::vector<int> ints;
  };
  for (const Case& c : {Case{u"1;;2", {1, 2}}, Case{u"1; ;2", {1, 0, 2}}, Case{u";4;", {4}}, Case{u"x;5", {0, 5}}}) {
    store().SetString(u"LevelData", c.text);
    EXPECT_EQ(ExtData::ListI(Data::LevelData), c.ints) << eng::ToUtf8(c.text);
  }
}

TEST_F(StoredSettingsTest, TextItemHoldingTheSeparatorComesBackSplit) {
  ExtData::SetList(Data::Characters, std::vector<eng::String>{u"a", u"b;c"});
  EXPECT_EQ(ExtData::ListS(Data::Characters), (std::vector<eng::String>{u"a", u"b", u"c"}));
}

TEST_F(StoredSettingsTest, FlagListUsesTrueAndFalseTexts) {
  ExtData::SetList(Data::Clothes, std::vector<bool>{true, false, true});
  EXPECT_EQ(store().GetString(u"Clothes"), u"True;False;True");
  EXPECT_EQ(ExtData::ListB(Data::Clothes), (std::vector<bool>{true, false, true}));
  store().SetString(u"Clothes", u"true;True");
  EXPECT_EQ(ExtData::ListB(Data::Clothes), (std::vector<bool>{false, true}));
}

TEST_F(StoredSettingsTest, VectorListsUseTheVectorTextAndFailOnAMalformedItem) {
  ExtData::SetList(Data::Faces, std::vector<eng::Vector3>{{1, 2, 3}, {4.5f, 0, -1}});
  EXPECT_EQ(store().GetString(u"Faces"), u"(1, 2, 3);(4.5, 0, -1)");
  const auto read = ExtData::ListV3(Data::Faces);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(eng::Vector3::ExactlyEqual(read[1], {4.5f, 0, -1}));
  ExtData::SetList(Data::Faces, std::vector<eng::Vector2Int>{{1, -2}});
  EXPECT_EQ(ExtData::ListV2I(Data::Faces), (std::vector<eng::Vector2Int>{{1, -2}}));
  store().SetString(u"Faces", u"(1, x, 3)");
  EXPECT_THROW(ExtData::ListV3(Data::Faces), eng::FormatError);
}

TEST_F(StoredSettingsTest, ListWithOwnItemTextsAndGeneralValues) {
  ExtData::SetList(Data::Characters, std::vector<int>{3, 4}, [](int v) { return eng::String(v, u'*'); });
  EXPECT_EQ(store().GetString(u"Characters"), u"***;****");
  const auto lengths = ExtData::GetList(Data::Characters, [](const eng::String& s) { return s.size(); });
  EXPECT_EQ(lengths, (std::vector<std::size_t>{3, 4}));
  const auto objs = ExtData::GetListObj(Data::Characters, [](const eng::String& s) { return s + u"!"; });
  ASSERT_EQ(objs.size(), 2u);
  EXPECT_EQ(std::any_cast<eng::String>(objs[0]), u"***!");
}

TEST_F(StoredSettingsTest, ItemsOfATypeWithoutStoredFormAreTextTakenAsThatType) {
  store().SetString(u"Characters", u"a;b");
  EXPECT_THROW(ExtData::GetList<double>(Data::Characters), eng::TypeMismatch);
  store().SetString(u"Characters", u"");
  EXPECT_TRUE(ExtData::GetList<double>(Data::Characters).empty());
}

TEST_F(StoredSettingsTest, ListsNeedATextKey) {
  EXPECT_THROW(ExtData::SetList(Data::Level, std::vector<int>{1}), eng::TypeMismatch);
  EXPECT_THROW(ExtData::ListI(Data::Level), eng::TypeMismatch);
}

}  // namespace
