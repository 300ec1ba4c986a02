/*
 * Saves typed values under string keys in an SQLite file, closes it, opens it again and compares
 * what comes back. The fixture's `store` holds the open database and `file` names its path; Reopen
 * swaps the one for a fresh Store on the other, so values read afterwards come from disk. Changes
 * show at once to the Store that made them but need Save to outlive a Reopen. One test goes round
 * the class and writes rows through the SQLite C API, and the last one uses a database in memory.
 */
#include "engine/store/store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <sqlite3.h>

#include "tests/support/test_support.hpp"

namespace {

using eng::Store;
using eng::String;

// Appends a single digit, so i has to stay below 10; at 10 the character after '9' would be used.
String Numbered(const char16_t* prefix, size_t i) { return String(prefix) + static_cast<char16_t>(u'0' + i); }

class StoreTest : public ::testing::Test {
 protected:
  testsupport::TempPath file{"store.db"};
  std::optional<Store> store{std::in_place, file.Path()};

  // The old Store is destroyed before the new one opens the same path, so unsaved changes are
  // gone. The reference returned is to the object in `store`, and tests use either.
  Store& Reopen() {
    store.reset();
    return store.emplace(file.Path());
  }
};

TEST_F(StoreTest, EachKindSurvivesReopen) {
  const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const float floats[] = {0.0f, -0.0f, 0.1f, -3.4e38f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  // The explicit length 3 keeps the zero character inside the string; built from the bare literal
  // it would end after "a".
  const String texts[] = {u"", u"Player", u"玩家一号", u"\U0001F436 dog", String(u"a\0b", 3), u"1;2;3"};
  for (size_t i = 0; i < std::size(ints); ++i) store->SetInt(Numbered(u"int", i), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat(Numbered(u"float", i), floats[i]);
  for (size_t i = 0; i < std::size(texts); ++i) store->SetString(Numbered(u"text", i), texts[i]);
  // NaN is unequal to itself, so it cannot join the floats compared with EXPECT_EQ and gets its
  // own isnan check.
  store->SetFloat(u"nan", std::numeric_limits<float>::quiet_NaN());
  store->Save();

  Store& again = Reopen();
  // The default 7 is not among the stored values, so a lost key cannot pass for a match.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(again.GetInt(Numbered(u"int", i), 7), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    const float read = again.GetFloat(Numbered(u"float", i), 7.0f);
    EXPECT_EQ(read, floats[i]);
    // -0.0 equals 0.0 in the comparison above, so a lost sign shows up here alone.
    EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
  }
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(again.GetString(Numbered(u"text", i), u"default"), texts[i]);
  }
  EXPECT_TRUE(std::isnan(again.GetFloat(u"nan", 7.0f)));
}

TEST_F(StoreTest, MissingKeyOrOtherKindGivesDefault) {
  store->SetInt(u"i", 5);
  store->SetFloat(u"f", 2.5f);
  store->SetString(u"s", u"text");
  for (const char16_t* key : {u"i", u"f", u"s", u"absent"}) {
    const String k = key;
    SCOPED_TRACE(eng::ToUtf8(k));
    EXPECT_EQ(store->HasKey(k), k != u"absent");
    // A present key is read as the two kinds it does not hold, and "absent" as all three.
    if (k != u"i") {
      EXPECT_EQ(store->GetInt(k, -9), -9);
    }
    if (k != u"f") {
      EXPECT_EQ(store->GetFloat(k, -9.5f), -9.5f);
    }
    if (k != u"s") {
      EXPECT_EQ(store->GetString(k, u"fallback"), u"fallback");
    }
  }
  EXPECT_EQ(store->GetInt(u"absent"), 0);
  EXPECT_EQ(store->GetFloat(u"absent"), 0.0f);
  EXPECT_EQ(store->GetString(u"absent"), u"");
}

TEST_F(StoreTest, SettingAnotherKindReplacesTheValue) {
  store->SetInt(u"k", 5);
  store->SetString(u"k", u"five");
  EXPECT_EQ(store->GetInt(u"k", -1), -1);
  EXPECT_EQ(store->GetString(u"k"), u"five");
  store->SetFloat(u"k", 5.5f);
  store->Save();
  // The float written over the string must also replace it in the file, so the text read gives the
  // default.
  EXPECT_EQ(Reopen().GetString(u"k", u"none"), u"none");
  EXPECT_EQ(store->GetFloat(u"k"), 5.5f);
}

TEST_F(StoreTest, DeleteKeyAndDeleteAll) {
  store->SetInt(u"a", 1);
  store->SetFloat(u"b", 2.0f);
  store->SetString(u"c", u"3");
  store->Save();

  store->DeleteKey(u"a");
  // Deleting a key that does not exist is accepted and leaves the others alone.
  store->DeleteKey(u"never there");
  EXPECT_FALSE(store->HasKey(u"a"));
  EXPECT_EQ(store->GetInt(u"a", -1), -1);
  EXPECT_TRUE(store->HasKey(u"b"));
  store->Save();
  EXPECT_FALSE(Reopen().HasKey(u"a"));
  EXPECT_EQ(store->GetFloat(u"b"), 2.0f);

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey(u"b"));
  EXPECT_FALSE(store->HasKey(u"c"));
  store->Save();
  Reopen();
  EXPECT_FALSE(store->HasKey(u"b"));
  EXPECT_FALSE(store->HasKey(u"c"));
  store->SetInt(u"after", 4);
  EXPECT_EQ(store->GetInt(u"after"), 4);
}

TEST_F(StoreTest, UnsavedChangesAreVisibleAtOnceAndLostOnReopen) {
  store->SetInt(u"kept", 1);
  store->SetString(u"doomed", u"old");
  store->Save();

  // Three sorts of pending change are covered: an overwrite, a new key and a deletion. Reopening
  // must undo them all.
  store->SetInt(u"kept", 2);
  store->SetFloat(u"new", 3.0f);
  store->DeleteKey(u"doomed");
  EXPECT_EQ(store->GetInt(u"kept"), 2);
  EXPECT_EQ(store->GetFloat(u"new"), 3.0f);
  EXPECT_FALSE(store->HasKey(u"doomed"));

  Reopen();
  EXPECT_EQ(store->GetInt(u"kept"), 1);
  EXPECT_FALSE(store->HasKey(u"new"));
  EXPECT_EQ(store->GetString(u"doomed"), u"old");

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey(u"kept"));
  Reopen();
  EXPECT_EQ(store->GetInt(u"kept"), 1);
}

TEST_F(StoreTest, SaveWithNothingChangedKeepsTheStoreUsable) {
  store->Save();
  store->SetInt(u"a", 1);
  store->Save();
  // A second save has nothing to write, yet the change to 2 that follows must still reach the
  // file.
  store->Save();
  store->SetInt(u"a", 2);
  store->Save();
  EXPECT_EQ(Reopen().GetInt(u"a"), 2);
}

TEST_F(StoreTest, KeysAndTextsAreStoredVerbatim) {
  // Quotes, SQL text, LIKE wildcards, a parameter name and an embedded zero must act as plain
  // characters, and "a", "A", " a" and "a " as four different keys. Storing the index as the value
  // makes two keys that collide show up as a wrong number.
  const String keys[] = {u"'", u"\"", u"''", u"a'; DROP TABLE store; --", u"' OR '1'='1", u"%", u"_", u"?1",
                         u"\\", String(u"a\0b", 3), u"a", u"A", u" a", u"a "};
  for (size_t i = 0; i < std::size(keys); ++i) {
    store->SetInt(keys[i], static_cast<int>(i));
    store->SetString(u"text of " + keys[i], keys[i]);
  }
  store->Save();
  Reopen();
  for (size_t i = 0; i < std::size(keys); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i));
    EXPECT_EQ(store->GetString(u"text of " + keys[i]), keys[i]);
  }
  EXPECT_FALSE(store->HasKey(u"b"));
  EXPECT_FALSE(store->HasKey(u"x' OR '1'='1"));
  // If either key were taken as a pattern or a condition, other rows would go too; "a" (index 10)
  // and "_" (index 6) must remain.
  store->DeleteKey(u"%");
  store->DeleteKey(u"' OR '1'='1");
  EXPECT_EQ(store->GetInt(u"a", -1), 10);
  EXPECT_EQ(store->GetInt(u"_", -1), 6);
}

TEST_F(StoreTest, AStoredIntegerOutsideTheIntRangeOrNotWholeReadsAsTheDefault) {
  // The fixture has already opened a Store on this path, so the table exists; it is closed before
  // SQLite opens the file directly.
  store.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.String().c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db,
                         "INSERT INTO store VALUES ('big', 1, 99999999999), ('small', 1, -2147483649), "
                         "('max', 1, 2147483647), ('half', 1, 3.5), ('text', 1, '3')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  Store& again = Reopen();
  // Cut to 32 bits, 99999999999 would read as 1215752191 and -2147483649 as 2147483647, so the
  // defaults prove that the range is checked.
  EXPECT_EQ(again.GetInt(u"big", 1), 1);
  EXPECT_EQ(again.GetInt(u"small", 7), 7);
  EXPECT_EQ(again.GetInt(u"max"), std::numeric_limits<int>::max());
  EXPECT_EQ(again.GetInt(u"half", 7), 7) << "3.5 is refused, not read as 3";
  EXPECT_EQ(again.GetInt(u"text", 9), 9);
  // A value that cannot be read as an int still counts as a present key.
  EXPECT_TRUE(again.HasKey(u"big"));
}

TEST(StoreMemoryTest, HoldsValuesWithoutAFile) {
  // SQLite takes this name as a request for a database in memory; used as a path it would leave a
  // file of that name, which the last check rules out.
  Store store(":memory:");
  store.SetString(u"k", u"v");
  store.Save();
  EXPECT_EQ(store.GetString(u"k"), u"v");
  EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

}  // namespace
