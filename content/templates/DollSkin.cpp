/*
 * Reads the table of doll skins into structs, one per usable row and in the table's order. Each
 * skin starts from the struct's defaults, and the two readers overwrite a field only when the row
 * holds a fitting value, so a partial row still gives a complete skin.
 */
#include "content/templates/DollSkin.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// "#RRGGBB" in hex digits of either case.
bool IsColor(std::string_view text) {
  // The cast matters: isxdigit is undefined for negative values, which a plain char can have.
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// An absent colour is normal and passes silently; a present but malformed one is logged and the
// default stays.
void ReadColor(const nlohmann::json& row, const char* field, std::string& out) {
  const auto it = row.find(field);
  if (it == row.end()) return;
  if (it->is_string() && IsColor(it->get_ref<const std::string&>()))
    out = it->get<std::string>();
  else
    engine::Log::Warning("doll_skins: '{}' is not a #RRGGBB colour; kept {}", field, out);
}

// Unlike colours, a text of the wrong type is skipped without a warning.
void ReadText(const nlohmann::json& row, const char* field, std::string& out) {
  if (const auto it = row.find(field); it != row.end() && it->is_string())
    out = it->get<std::string>();
}

}  // namespace

std::vector<DollSkin> DollSkin::LoadAll() {
  std::vector<DollSkin> skins;
  const auto table = engine::Resources::LoadJson("run/doll_skins");
  if (!table || !table->is_array()) {
    engine::Log::Error("doll_skins: the table is missing or not a list");
    return skins;
  }
  for (std::size_t i = 0; i < table->size(); ++i) {
    const nlohmann::json& row = (*table)[i];
    // Searches for the id only in an object; the next test rejects other rows before the iterator
    // is used.
    const auto id = row.is_object() ? row.find("id") : row.end();
    if (!row.is_object() || id == row.end() || !id->is_number_integer()) {
      engine::Log::Warning("doll_skins: row {} has no whole-number id; skipped", i);
      continue;
    }
    DollSkin skin;
    skin.id = engine::JsonInteger<int>(*id);
    ReadText(row, "prefab", skin.prefab);
    ReadColor(row, "skin", skin.skin);
    ReadColor(row, "shirt", skin.shirt);
    ReadColor(row, "pants", skin.pants);
    ReadColor(row, "shoes", skin.shoes);
    ReadColor(row, "hair", skin.hair);
    ReadColor(row, "accent", skin.accent);
    ReadText(row, "hat", skin.hat);
    ReadText(row, "build", skin.build);
    skins.push_back(std::move(skin));
  }
  return skins;
}
