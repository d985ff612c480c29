#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"

namespace engine {

// Typed key-value preferences held in memory, optionally backed by a file. Reads are one hash
// lookup; writes only mark the key dirty until Commit writes every change since the last
// commit in one transaction. Any key text is allowed. Needs no Engine; main thread only.
class PrefsStore {
 public:
  // A store in memory only: Commit keeps nothing.
  PrefsStore();
  // Opens or creates the file and reads it whole (see PrefsDatabase::Open for bad files);
  // when no file can be had the store runs in memory, logged.
  explicit PrefsStore(const std::filesystem::path& file);
  // Commits what is pending.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // True when changes reach a file.
  bool persistent() const { return database_ != nullptr; }

  // The key's value when it was written with the same type, else `defaultValue`.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Sets the key's value and type (replacing a value of any type).
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Something changed since the last successful commit.
  bool dirty() const { return eraseAll_ || !dirty_.empty(); }
  // Writes the pending changes in one transaction. On failure (logged) they stay pending for
  // the next commit and false is returned.
  bool Commit();

 private:
  struct Entry {
    PrefsValue value;
    bool present = true;  // false: deleted, kept until the commit erases the row
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  const Entry* Find(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, PrefsValue value);
  void MarkDirty(Entries::value_type& node);

  std::unique_ptr<PrefsDatabase> database_;
  Entries entries_;
  // Map nodes changed since the last commit (their addresses are stable until erased).
  std::vector<Entries::value_type*> dirty_;
  std::vector<PrefsDatabase::Change> changes_;  // reused by Commit
  bool eraseAll_ = false;                       // DeleteAll since the last commit
};

}  // namespace engine
