// This program links the game but names nothing of it: the game's stored keys are registered all the same, and
// read and write as they do once the game is up, with no game controller or level builder in sight.
#include <gtest/gtest.h>

#include <any>

#include "engine/app/harness.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/store/store.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

using Velmor::Data;
namespace ExtData = Velmor::ExtData;

TEST(StoredKeys, AreRegisteredBeforeTheGameIsUp) {
  eng::Harness harness;
  EXPECT_TRUE(ExtData::B(Data::IsWin));
  EXPECT_TRUE(ExtData::B(Data::IsVib));
  EXPECT_EQ(ExtData::I(Data::Level), 1);
  EXPECT_EQ(ExtData::F(Data::Score), 0.0f);
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Player");
  for (const Data key : eng::EnumValues<Data>())
    EXPECT_TRUE(ExtData::Get<std::any>(key).has_value()) << eng::ToUtf8(eng::EnumName(key));

  ExtData::Set(Data::IsWin, false);
  ExtData::Set(Data::PlayerName, u"Ada");
  EXPECT_FALSE(ExtData::B(Data::IsWin));
  EXPECT_EQ(harness.GetStore().GetInt(u"IsWin", 1), 0);
  EXPECT_EQ(ExtData::S(Data::PlayerName), u"Ada");
}

}  // namespace
