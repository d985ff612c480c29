/*
 * Keeps ints and flags as integers in the preferences store, while other types go through the
 * header's text templates. A flag stored as 2 reads as false.
 */
#include "foundation/save/StoredKey.h"

using engine::PlayerPrefs;

int ReadKey(const StoredKey<int>& key) {
  return PlayerPrefs::GetInt(key.name, key.defaultValue);
}

void WriteKey(const StoredKey<int>& key, int value) {
  PlayerPrefs::SetInt(key.name, value);
}

bool ReadKey(const StoredKey<bool>& key) {
  return PlayerPrefs::GetInt(key.name, key.defaultValue ? 1 : 0) == 1;
}

void WriteKey(const StoredKey<bool>& key, bool value) {
  PlayerPrefs::SetInt(key.name, value ? 1 : 0);
}
