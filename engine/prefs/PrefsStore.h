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
  // Opens or creates the file and reads it whole. Only a damaged file is set aside (see
  // PrefsDatabase::Open). A file that cannot be written (a read-only folder, a full disk) is
  // read as it is and left untouched; changes then stay pending in memory, and each Commit
  // tries the file again.
  explicit PrefsStore(const std::filesystem::path& file);
  // Commits what is pending.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // True when changes reach a file.
  bool persistent() const { return database_ != nullptr; }
  // True when the store has a file but its changes are not reaching it: it could not be
  // written, or the last commit failed.
  bool savingStopped() const { return !file_.empty() && (!database_ || commitFailed_); }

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
  // Writes the pending changes in one transaction, first opening the file anew when it could
  // not be written before. On failure they stay pending for the next commit and false is
  // returned. A store in memory only drops its pending marks and returns true.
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

  bool CommitToFile();
  void ClearPending();

  std::filesystem::path file_;               // empty: in memory only
  std::unique_ptr<PrefsDatabase> database_;  // null while the file cannot be written
  bool commitFailed_ = false;
  Entries entries_;
  // Map nodes changed since the last commit (their addresses are stable until erased).
  std::vector<Entries::value_type*> dirty_;
  std::vector<PrefsDatabase::Change> changes_;  // reused by Commit
  bool eraseAll_ = false;                       // DeleteAll since the last commit
};

}  // namespace engine
