/*
 * Checks what PrefsStore promises about types, keys, deletions, the dirty flag, failed commits and
 * rows it cannot interpret, with a file and without one. The fixture holds one open store, and
 * Reopen closes it and loads the file again, so the same expectations can be applied to values in
 * memory and then to values read back. Where a test needs a row or a lock the store would not make
 * itself, it goes to the file through prefs_test.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/SqliteFile.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PrefsStore;
using engine::PrefsValue;
using namespace std::string_literals;

class PrefsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return std::filesystem::path(dir_.path()) / "prefs.sqlite"; }
  // Closes the store (committing) and opens the file afresh.
  void Reopen() {
    // The old store must be gone first. Assigning directly would open the new one while the old
    // still held unsaved changes, and it would miss them.
    store_.reset();
    store_ = std::make_unique<PrefsStore>(file());
  }

  testing_support::TempDir dir_;
  testing_support::LogCapture log_;
  // Declared after dir_, which file() uses: the folder exists before the store opens and is
  // removed after it closes.
  std::unique_ptr<PrefsStore> store_ = std::make_unique<PrefsStore>(file());
};

void Write(PrefsStore& store, const std::string& key, const PrefsValue& value) {
  // get_if yields null for a type the variant does not hold, so one setter at most runs.
  if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
  if (const float* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
  if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

// Reads the key as each type: the written type yields the value (floats bit for bit), the
// others the given default.
void ExpectReads(const PrefsStore& store, const std::string& key, const PrefsValue& value) {
  // No value written by the callers equals these defaults, so a default cannot pass for a stored
  // value or the other way round.
  constexpr int kIntDefault = -77;
  constexpr float kFloatDefault = -7.5f;
  const std::string kStringDefault = "fallback";
  EXPECT_TRUE(store.HasKey(key));
  const int* number = std::get_if<int>(&value);
  EXPECT_EQ(store.GetInt(key, kIntDefault), number ? *number : kIntDefault);
  const float* real = std::get_if<float>(&value);
  const float expected = real ? *real : kFloatDefault;
  const float read = store.GetFloat(key, kFloatDefault);
  // NaN never equals anything, itself included, so it is checked by kind and not by bits.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(read));
  } else {
    // Comparing bits tells -0.0f (0x80000000) from 0.0f (0), which == treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(expected));
  }
  const auto* text = std::get_if<std::string>(&value);
  EXPECT_EQ(store.GetString(key, kStringDefault), text ? *text : kStringDefault);
}

TEST_F(PrefsStoreTest, ValuesKeepTheirTypeAndOtherTypesReadAsDefault) {
  // The s suffix matters for text with a nul: "a\0b"s has three characters, while the plain
  // literal would end at the nul and give "a".
  const struct {
    const char* name;
    PrefsValue value;
  } kCases[] = {
      {"int", 42},
      {"int zero", 0},
      {"int min", std::numeric_limits<int>::min()},
      {"int max", std::numeric_limits<int>::max()},
      {"float", 2.5f},
      {"float negative zero", -0.0f},
      {"float smallest", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float infinity", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"string", "DOLL0VEHICLE3"s},
      {"string that looks like a number", "7"s},
      {"empty string", ""s},
      {"string with nul", "a\0b"s},
      {"utf-8 string", "\u00e9t\u00e9 \u65e5\u672c"s},
      {"long string", std::string(100000, 'x')},
  };
  // All values are written before any is read, so a write that disturbs another key shows up.
  for (const auto& c : kCases) Write(*store_, c.name, c.value);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ExpectReads(*store_, c.name, c.value);
  }
  ASSERT_TRUE(store_->Commit());
  Reopen();
  for (const auto& c : kCases) {
    SCOPED_TRACE("after reopen: "s + c.name);
    ExpectReads(*store_, c.name, c.value);
  }

  EXPECT_FALSE(store_->HasKey("missing"));
  EXPECT_EQ(store_->GetInt("missing"), 0);
  EXPECT_EQ(store_->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store_->GetString("missing"), "");
  EXPECT_EQ(store_->GetInt("missing", 5), 5);
}

TEST_F(PrefsStoreTest, WritingAnotherTypeReplacesTheValueAndItsType) {
  // The type changes twice, first between two unsaved writes and then over a row already
  // committed.
  store_->SetInt("Coin", 10);
  store_->SetString("Coin", "ten");
  ExpectReads(*store_, "Coin", "ten"s);
  store_->Commit();
  store_->SetFloat("Coin", 1.5f);
  Reopen();
  ExpectReads(*store_, "Coin", 1.5f);
}

TEST_F(PrefsStoreTest, AnyKeyTextIsItsOwnKey) {
  // Several entries differ by one detail that careless handling would lose: a trailing space,
  // letter case, or the text after a nul. Others contain SQL quotes, parameter marks or LIKE
  // wildcards, which would misfire if keys were pasted into a statement.
  const std::vector<std::string> kKeys = {
      "",
      " ",
      "Level 1",
      "Level 1 ",
      "level 1",
      "a:b:c",
      "what?",
      "?1",
      "%",
      "_",
      "'; DROP TABLE prefs; --",
      "\"quoted\"",
      "key\0with nul"s,
      "key",
      "\xff\xfe not utf-8",
      "\u65e5\u672c\u8a9e",
      "line\nbreak\ttab",
      std::string(5000, 'k'),
  };
  // The value is the key's index, so merged keys give themselves away: if "key\0with nul" (12)
  // were cut to "key" (13), both would read 13.
  for (std::size_t i = 0; i < kKeys.size(); ++i) store_->SetInt(kKeys[i], static_cast<int>(i));
  Reopen();
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(store_->HasKey(kKeys[i]));
    EXPECT_EQ(store_->GetInt(kKeys[i], -1), static_cast<int>(i));
  }
  for (const std::string& key : kKeys) store_->DeleteKey(key);
  // Written along with the deletions, it shows that they removed nothing beyond their own keys.
  store_->SetInt("survivor", 1);
  Reopen();
  for (const std::string& key : kKeys) EXPECT_FALSE(store_->HasKey(key));
  EXPECT_EQ(store_->GetInt("survivor"), 1);
}

TEST_F(PrefsStoreTest, DeletionsArePersisted) {
  struct Case {
    const char* name;
    void (*change)(PrefsStore&);
    std::map<std::string, int> values;  // afterwards
  };
  const Case kCases[] = {
      {"delete a key", [](PrefsStore& s) { s.DeleteKey("b"); }, {{"a", 1}, {"c", 3}}},
      {"delete a missing key",
       [](PrefsStore& s) { s.DeleteKey("zz"); },
       {{"a", 1}, {"b", 2}, {"c", 3}}},
      {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, {}},
      {"delete all, then set",
       [](PrefsStore& s) {
         // The order has to survive until saving: wiping after d was written would lose it.
         s.DeleteAll();
         s.SetInt("d", 4);
       },
       {{"d", 4}}},
      {"set, then delete",
       [](PrefsStore& s) {
         // Key e never existed in the file, so the deletion has to cancel a pending write and not
         // just remove a row.
         s.SetInt("e", 5);
         s.DeleteKey("e");
       },
       {{"a", 1}, {"b", 2}, {"c", 3}}},
      {"delete, then set again",
       [](PrefsStore& s) {
         s.DeleteKey("a");
         s.SetInt("a", 9);
       },
       {{"a", 9}, {"b", 2}, {"c", 3}}},
      {"set, then delete all",
       [](PrefsStore& s) {
         s.SetInt("e", 5);
         s.DeleteAll();
       },
       {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Resets to a, b and c and saves them, so each change starts from committed rows with nothing
    // pending.
    store_->DeleteAll();
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->SetInt("c", 3);
    Reopen();
    c.change(*store_);
    // Pass 0 sees the change while it is still unsaved, pass 1 after it went through the file. For
    // "delete, then set again", a must read 9 both times, not the old 1 or the absent -1.
    for (int pass = 0; pass < 2; ++pass) {
      for (const char* key : {"a", "b", "c", "d", "e", "zz"}) {
        const auto it = c.values.find(key);
        EXPECT_EQ(store_->HasKey(key), it != c.values.end()) << key << " pass " << pass;
        EXPECT_EQ(store_->GetInt(key, -1), it == c.values.end() ? -1 : it->second) << key;
      }
      Reopen();
    }
  }
}

TEST_F(PrefsStoreTest, OnlyChangesMakeTheStoreDirty) {
  EXPECT_FALSE(store_->dirty());
  store_->SetInt("a", 1);
  EXPECT_TRUE(store_->dirty());
  EXPECT_TRUE(store_->Commit());
  EXPECT_FALSE(store_->dirty());

  store_->GetInt("a");
  store_->HasKey("a");
  // Deleting a key that is not there changes nothing and so leaves nothing to save.
  store_->DeleteKey("never written");
  EXPECT_FALSE(store_->dirty());

  store_->DeleteKey("a");
  EXPECT_TRUE(store_->dirty());
  store_->Commit();
  // The store is already empty here, since its one key was deleted and committed, yet DeleteAll
  // still marks it dirty.
  store_->DeleteAll();
  EXPECT_TRUE(store_->dirty());
}

TEST_F(PrefsStoreTest, FailedCommitKeepsTheChangesForTheNextOne) {
  store_->SetInt("kept", 1);
  {
    // A second connection holds the exclusive lock until the scope ends, so the store cannot write
    // in the meantime.
    const prefs_test::Connection writer = prefs_test::Lock(file());
    EXPECT_FALSE(store_->Commit());
    EXPECT_TRUE(store_->dirty());
    EXPECT_TRUE(log_.Contains("saving failed"));
  }
  // A change made after the failure joins the one left over, and a single commit saves both.
  store_->SetInt("later", 2);
  EXPECT_TRUE(store_->Commit());
  Reopen();
  EXPECT_EQ(store_->GetInt("kept"), 1);
  EXPECT_EQ(store_->GetInt("later"), 2);
}

TEST_F(PrefsStoreTest, StoredRowsOfUnknownFormReadAsDefaults) {
  // The fixture's store has created the table by now; closing it leaves the file free for the raw
  // insert.
  store_.reset();
  ASSERT_EQ(prefs_test::Exec(file(),
                             "INSERT INTO prefs VALUES "
                             "('good', 0, 5), "
                             "('int as text', 0, 'five'), "
                             "('int too wide', 0, 1099511627776), "
                             "('int too low', 0, -1099511627776), "
                             "('float as text', 1, 'x'), "
                             "('string as blob', 2, x'0102'), "
                             "('unknown type', 9, 1)"),
            "");
  Reopen();
  EXPECT_TRUE(store_->persistent());
  EXPECT_EQ(store_->GetInt("good"), 5);
  // A whole number past the int range reads clamped to it.
  EXPECT_EQ(store_->GetInt("int too wide"), std::numeric_limits<int>::max());
  EXPECT_EQ(store_->GetInt("int too low"), std::numeric_limits<int>::min());
  // One unusable row does not condemn the file: it is treated as absent and its key is named in
  // the log, while the other rows load.
  for (const char* key : {"int as text", "float as text", "string as blob", "unknown type"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store_->HasKey(key));
    EXPECT_TRUE(log_.Contains(key));
  }
  // Writing the key replaces the unusable row, and the new value survives a reopening.
  store_->SetInt("int as text", 6);
  Reopen();
  EXPECT_EQ(store_->GetInt("int as text"), 6);
}

TEST(PrefsStoreInMemory, WorksWithoutAFile) {
  PrefsStore store;
  EXPECT_FALSE(store.persistent());
  store.SetString("k", "v");
  // With no file asked for, Commit succeeds and clears the dirty flag; a store whose file could
  // not be opened returns false instead.
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(store.GetString("k"), "v");
}

}  // namespace
