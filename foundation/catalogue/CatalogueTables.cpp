/*
 * Turns JSON content tables into the catalogue's item, level, achievement, colour and name lists.
 * Row tables go through ReadRows, which makes a RowReader for a row, hands it to a loader's lambda
 * and keeps the value only if the reader is still ok and the id is new. Tables of named lists go
 * through ObjectTable and then ColorsIn or NamesIn. Problems are logged and cost a row, an entry
 * or a list rather than the whole load. Fill runs these steps for a GameData and stores the
 * language packs as unparsed text.
 */
#include "foundation/catalogue/CatalogueTables.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/Languages.h"

namespace {

using nlohmann::json;

// The rows of a table: its JSON array, or none (logged) when it is missing or not an array.
std::optional<json> Rows(std::string_view table) {
  auto rows = engine::Resources::LoadJson("catalogue/" + std::string(table));
  if (!rows || !rows->is_array()) {
    engine::Log::Error("Catalogue table '{}' is missing or not a list", table);
    return std::nullopt;
  }
  return rows;
}

// Reads the fields of one row; the first missing or ill-typed field fails the row.
class RowReader {
 public:
  // A row that is not an object fails the reader at once, so the loader's later reads give
  // defaults and log nothing more.
  RowReader(const json& row, std::string_view table, std::size_t index)
      : row_(row), table_(table), index_(index) {
    if (!row.is_object()) Fail("the row is not an object");
  }

  bool ok() const { return ok_; }

  // The fallback covers a missing field only: a field that is present but ill-typed, even a JSON
  // null, fails the row. Without a fallback the field is required. Numbers outside minimum to
  // INT32_MAX fail too, so Int("price", 0, 0) gives 0 when the field is absent but rejects -5 and
  // 3000000000. The 0 returned on failure is a filler that is dropped with the row.
  int Int(const char* field, std::optional<int> fallback = std::nullopt, int minimum = INT32_MIN) {
    const json* value = Field(field, fallback.has_value());
    if (!value) return fallback.value_or(0);
    if (!value->is_number_integer()) return Fail(field, "is not a whole number"), 0;
    // Read as 64 bits so that the range check comes before the narrowing to int.
    const auto number = engine::JsonInteger<std::int64_t>(*value);
    if (number < minimum || number > INT32_MAX) return Fail(field, "is out of range"), 0;
    return static_cast<int>(number);
  }

  std::string Text(const char* field, bool optional = false) {
    const json* value = Field(field, optional);
    if (!value) return {};
    if (!value->is_string()) return Fail(field, "is not a text"), std::string();
    return value->get<std::string>();
  }

  bool Flag(const char* field) {
    const json* value = Field(field, true);
    if (!value) return false;
    if (!value->is_boolean()) return Fail(field, "is not true or false"), false;
    return value->get<bool>();
  }

  // The nested reader logs under the same table and row but has its own ok state, so the caller
  // must pass its failure on with Reject.
  RowReader Nested(const json& part) const { return RowReader(part, table_, index_); }
  void Reject(const std::string& problem) { Fail(problem); }

  // Null means either absent, which is allowed, or not an object, which fails the row.
  const json* Object(const char* field) {
    const json* value = Field(field, true);
    if (value && !value->is_object()) return Fail(field, "is not an object"), nullptr;
    return value;
  }

 private:
  // Once the reader has failed this gives null for every field, so a loader can read all its
  // fields without checks and test ok() once at the end. The pointer leads into the row's own
  // JSON.
  const json* Field(const char* field, bool optional) {
    if (!ok_) return nullptr;
    const auto it = row_.find(field);
    if (it == row_.end()) {
      if (!optional) Fail(field, "is missing");
      return nullptr;
    }
    return &*it;
  }
  void Fail(const char* field, const char* problem) {
    Fail(std::string("'") + field + "' " + problem);
  }
  void Fail(const std::string& problem) {
    // Only the first problem is logged; later ones on the same reader are silent.
    if (ok_)
      engine::Log::Error("Catalogue table '{}', row {}: {}; row skipped", table_, index_, problem);
    ok_ = false;
  }

  // Held by reference, so the JSON must outlive the reader; ReadRows keeps the parsed table for
  // its whole loop.
  const json& row_;
  std::string_view table_;
  std::size_t index_;
  bool ok_ = true;
};

// Keeps the first row of every id; later rows with a taken id are logged and dropped.
bool FirstOfId(std::set<int>& ids, int id, std::string_view table, std::size_t index) {
  if (ids.insert(id).second) return true;
  engine::Log::Error("Catalogue table '{}', row {}: id {} is taken; row skipped", table, index, id);
  return false;
}

// The rows of a table read by `read` (RowReader& -> pair of id and value): a row goes in when
// it reads whole and its id is not taken.
template <class T, class Read>
std::vector<T> ReadRows(std::string_view table, Read read) {
  std::vector<T> values;
  const auto rows = Rows(table);
  if (!rows) return values;
  std::set<int> ids;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    RowReader r((*rows)[i], table, i);
    auto [id, value] = read(r);
    // The id is claimed only after the row has read whole: a bad row with id 3 does not block a
    // later good row with id 3.
    if (r.ok() && FirstOfId(ids, id, table, i)) values.push_back(std::move(value));
  }
  return values;
}

// Takes "#" and 6 or 8 hex digits, two per channel, scaled from 0-255 to 0-1. "#FF8000" gives 1.0,
// about 0.502 and 0.0, and alpha keeps its initial 1.0 because no fourth pair is read. The digits
// are checked beforehand, so std::stoul cannot throw here.
std::optional<glm::vec4> ParseColor(const json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    return std::nullopt;
  glm::vec4 color{1.0f};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c)
    color[static_cast<int>(c)] =
        static_cast<float>(std::stoul(text.substr(i, 2), nullptr, 16)) / 255.0f;
  return color;
}

// A table of named lists, as read from content (none when missing).
std::optional<json> ObjectTable(std::string_view table) {
  return engine::Resources::LoadJson("catalogue/" + std::string(table));
}

// The list at `field` of an object table; null when there is none.
const json* ListIn(const std::optional<json>& data, std::string_view field) {
  // A missing table, a table that is not an object and a field that is not a list all end as null;
  // the callers log that once per list.
  if (!data || !data->is_object()) return nullptr;
  const auto it = data->find(field);
  return it != data->end() && it->is_array() ? &*it : nullptr;
}

// The colours of list `field` of the object table `table` read as `data`.
std::vector<glm::vec4> ColorsIn(const std::optional<json>& data, std::string_view table,
                                std::string_view field) {
  std::vector<glm::vec4> colors;
  const json* list = ListIn(data, field);
  if (!list) {
    engine::Log::Error("Catalogue table '{}' has no colour list '{}'", table, field);
    return colors;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    // A bad entry is left out, so the colours after it move down one index, unlike in NamesIn.
    if (auto color = ParseColor((*list)[i]))
      colors.push_back(*color);
    else
      engine::Log::Error("Catalogue table '{}', {} entry {}: not a #RRGGBB colour; skipped", table,
                         field, i);
  }
  return colors;
}

// The names of list `field` of the object table `table` read as `data`.
std::vector<std::string> NamesIn(const std::optional<json>& data, std::string_view table,
                                 std::string_view field) {
  std::vector<std::string> names;
  const json* list = ListIn(data, field);
  if (!list) {
    engine::Log::Error("Catalogue table '{}' has no name list '{}'", table, field);
    return names;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    if (entry.is_string()) {
      names.push_back(entry.get<std::string>());
    } else {
      engine::Log::Error("Catalogue table '{}', {} entry {}: not a name; left empty", table, field,
                         i);
      // The empty name holds the place: with a bad entry 1, entry 2 is still found at index 2.
      names.emplace_back();
    }
  }
  return names;
}

}  // namespace

std::vector<ItemTemplate> CatalogueTables::LoadItems(std::string_view table, SHOP_TYPE kind) {
  return ReadRows<ItemTemplate>(table, [kind](RowReader& r) {
    ItemTemplate item;
    item.kind = kind;
    // The id is required and may not be negative, while price and ads below read as 0 when absent.
    item.id = r.Int("id", std::nullopt, 0);
    item.itemName = r.Text("name");
    item.price = r.Int("price", 0, 0);
    item.totalWatchToUnlock = r.Int("ads", 0, 0);
    item.isHide = r.Flag("hidden");
    const int id = item.id;
    return std::pair(id, std::move(item));
  });
}

std::vector<LevelTemplate> CatalogueTables::LoadLevels(std::string_view table) {
  return ReadRows<LevelTemplate>(table, [](RowReader& r) {
    LevelTemplate level;
    level.levelID = r.Int("id", std::nullopt, 0);
    level.levelName = r.Text("name");
    level.price = r.Int("price", 0, 0);
    level.AdsToUnlock = r.Int("ads", 0, 0);
    level.Description = r.Text("description", true);
    level.gameDifficulty = r.Text("difficulty", true);
    // Without a mission, specialUnlock keeps its default value.
    if (const json* mission = r.Object("mission")) {
      RowReader m = r.Nested(*mission);
      // Braces evaluate the reads from left to right, so the first bad field in this order is the
      // one logged. Within a mission only "sid" is required, and it may be negative.
      level.specialUnlock = {m.Int("type", 0, 0), m.Int("amount", 0, 0), m.Text("unlock", true),
                             m.Int("sid"), m.Text("content", true)};
      // The nested failure does not reach r by itself; without this the level would go in with a
      // half-read mission.
      if (!m.ok()) r.Reject("its mission does not read");
    }
    const int id = level.levelID;
    return std::pair(id, std::move(level));
  });
}

std::vector<GameAchievement> CatalogueTables::LoadAchievements(std::string_view table) {
  return ReadRows<GameAchievement>(table, [](RowReader& r) {
    // A target of at least 1 keeps a new record, whose amount is 0, from meeting its target at
    // once. These are call arguments, whose order of evaluation is unspecified, so which of
    // several bad fields gets logged is not fixed.
    GameAchievement record(r.Int("id", std::nullopt, 0), r.Int("element"), r.Text("image", true),
                           r.Int("target", std::nullopt, 1), r.Int("reward", 0, 0), r.Text("pref"));
    // An untiered achievement stores its progress under this key, so records with an empty one
    // would share their progress.
    if (r.ok() && record.achiePref.empty()) r.Reject("'pref' is empty");
    const int id = record.achieID;
    return std::pair(id, std::move(record));
  });
}

std::vector<glm::vec4> CatalogueTables::LoadColors(std::string_view table, std::string_view field) {
  return ColorsIn(ObjectTable(table), table, field);
}

// Replaces each list it loads. It must run before a pack is first selected, because GameData
// parses a pack once and does not look at its text again.
void CatalogueTables::Fill(GameData& data) {
  data.levelList = LoadLevels("levels");
  data.dollPoolPrefab = LoadItems("dolls", SHOP_TYPE::DOLL);
  data.vehiclePoolPrefab = LoadItems("vehicles", SHOP_TYPE::VEHICLE);
  data.kitPoolPrefab = LoadItems("kits", SHOP_TYPE::KIT);
  data.propPoolPrefab = LoadItems("props", SHOP_TYPE::PROP);
  data.achievementPool = LoadAchievements("achievements");
  // Tables of several lists are read once.
  const auto colors = ObjectTable("colors");
  data.BackgroundColors = ColorsIn(colors, "colors", "background");
  data.PlatformColors = ColorsIn(colors, "colors", "platform");
  const auto icons = ObjectTable("icons");
  data.dollIcons = NamesIn(icons, "icons", "dolls");
  data.vehicleIcons = NamesIn(icons, "icons", "vehicles");
  data.kitIcons = NamesIn(icons, "icons", "kits");
  data.propIcons = NamesIn(icons, "icons", "props");
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    const std::string path = "lang/" + std::string(kLanguageNames[i]) + ".json";
    auto text = engine::Resources::LoadText(path);
    if (!text) engine::Log::Error("Language pack '{}' is missing", path);
    // A missing pack still takes its place as empty text, so index i keeps matching
    // kLanguageNames[i].
    data.langPacks[i] = text.value_or(std::string());
  }
}

std::vector<std::string> CatalogueTables::LoadNames(std::string_view table,
                                                    std::string_view field) {
  return NamesIn(ObjectTable(table), table, field);
}
