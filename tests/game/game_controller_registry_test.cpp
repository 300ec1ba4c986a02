/*
 * Checks the table of default values for stored data, in value and in exact type, along with the
 * controller's starting state.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/core/enum_table.hpp"
#include "game/game_controller.hpp"

namespace {

using Velmor::Data;

template <class T>
void ExpectDefault(Data key, const T& value) {
  // The type is asserted before the cast because any_cast throws on a mismatch. T comes from the
  // argument, so 0 demands an int and 0.0f a float.
  const auto& datas = Gc::Datas();
  const auto it = datas.find(key);
  ASSERT_NE(it, datas.end()) << eng::ToUtf8(eng::EnumName(key));
  ASSERT_EQ(it->second.type(), typeid(T)) << eng::ToUtf8(eng::EnumName(key));
  EXPECT_EQ(std::any_cast<T>(it->second), value) << eng::ToUtf8(eng::EnumName(key));
}

TEST(GcRegistry, EveryKeyHasADefaultOfItsType) {
  // Together with the checks below, the equal sizes mean a new key needs a default and a line
  // here.
  EXPECT_EQ(Gc::Datas().size(), eng::EnumValues<Data>().size());
  ExpectDefault(Data::IsWin, true);
  ExpectDefault(Data::Score, 0.0f);
  ExpectDefault(Data::Best, 0.0f);
  ExpectDefault(Data::Level, 1);
  ExpectDefault(Data::Diamond, 0);
  ExpectDefault(Data::Coin, 0);
  ExpectDefault(Data::PlayerName, eng::String(u"Player"));
  ExpectDefault(Data::IsVib, true);
  for (Data key : {Data::LevelData, Data::Characters, Data::Clothes, Data::Faces}) ExpectDefault(key, eng::String());
}

TEST(GcRegistry, StateStartsAtStartingAndVibrationOn) {
  // Pins the numeric value, so inserting a state before this one fails here.
  EXPECT_EQ(static_cast<int>(GameState::Shifting), 6);
  EXPECT_EQ(Gc::State, GameState::Starting);
  EXPECT_TRUE(Gc::IsVib);
}

}  // namespace
