#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"

// How a composite value is kept in the preferences store as text. `parse` gives none for a
// text it cannot read.
template <typename T>
struct TextForm {
  std::optional<T> (*parse)(std::string_view text);
  std::string (*format)(const T& value);
};

// One value of the player's saved state: the store key, the default given in its stored form
// and how it is written. Reads take the stored text (the default when the key is absent) and
// fall back to the default when that text cannot be read.
template <typename T>
struct StoredKey {
  std::string_view name;
  std::string_view defaultText;
  TextForm<T> form;

  T defaultValue() const { return form.parse(defaultText).value_or(T{}); }
};

// An int kept as the store's own integer.
template <>
struct StoredKey<int> {
  std::string_view name;
  int defaultValue = 0;
};

// A flag kept as the integer 1 (true) or 0 (false); only exactly 1 reads as true.
template <>
struct StoredKey<bool> {
  std::string_view name;
  bool defaultValue = false;
};

int ReadKey(const StoredKey<int>& key);
void WriteKey(const StoredKey<int>& key, int value);
bool ReadKey(const StoredKey<bool>& key);
void WriteKey(const StoredKey<bool>& key, bool value);

template <typename T>
T ReadKey(const StoredKey<T>& key) {
  if (auto value = key.form.parse(engine::PlayerPrefs::GetString(key.name, key.defaultText)))
    return *std::move(value);
  return key.defaultValue();
}

template <typename T>
void WriteKey(const StoredKey<T>& key, const T& value) {
  engine::PlayerPrefs::SetString(key.name, key.form.format(value));
}
