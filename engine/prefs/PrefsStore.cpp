/*
 * Keeps preferences in a hash map and remembers which map nodes changed, so a commit hands the
 * database just those keys. Set and DeleteKey both end in MarkDirty; a deleted key stays in the
 * map with present false, which Find treats as missing. Commit turns the dirty nodes into one
 * transaction and clears the marks after it succeeds, so a failure leaves them for the next call.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"

namespace engine {

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& file)
    : file_(file), database_(PrefsDatabase::Open(file)) {
  // A file that cannot be written is still read, so the player's progress shows.
  const std::unique_ptr<PrefsDatabase> reader =
      database_ ? nullptr : PrefsDatabase::OpenReadOnly(file);
  // The reader closes when the constructor ends and database_ stays null, which makes CommitToFile
  // try to open the file again.
  PrefsDatabase* source = database_ ? database_.get() : reader.get();
  if (!source) return;
  source->Load([this](std::string key, PrefsValue value) {
    entries_.insert_or_assign(std::move(key), Entry{std::move(value)});
  });
}

PrefsStore::~PrefsStore() {
  Commit();
}

const PrefsStore::Entry* PrefsStore::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() || !it->second.present ? nullptr : &it->second;
}

template <class T>
T PrefsStore::Get(std::string_view key, T defaultValue) const {
  const Entry* entry = Find(key);
  const T* value = entry ? std::get_if<T>(&entry->value) : nullptr;
  return value ? *value : std::move(defaultValue);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  return Get(key, defaultValue);
}
float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get(key, defaultValue);
}
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
  return value ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  it->second.value = std::move(value);
  it->second.present = true;
  MarkDirty(*it);
}

bool PrefsStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return;
  it->second.present = false;
  it->second.value = PrefsValue{};
  MarkDirty(*it);
}

void PrefsStore::DeleteAll() {
  // Clearing the map frees the nodes dirty_ points to, so both must be emptied together. Keys set
  // afterwards are written after the erasure, in the same transaction.
  entries_.clear();
  dirty_.clear();
  eraseAll_ = true;
}

void PrefsStore::MarkDirty(Entries::value_type& node) {
  // A node enters dirty_ once however often it changes: setting a key to 1, then to 2, then
  // deleting it commits a single erasure.
  if (node.second.dirty) return;
  node.second.dirty = true;
  dirty_.push_back(&node);
}

bool PrefsStore::Commit() {
  if (!dirty()) return true;
  if (!file_.empty() && !CommitToFile()) return false;
  ClearPending();
  return true;
}

bool PrefsStore::CommitToFile() {
  // Read before the reopening below, which would fill a null database_ and hide that saving had
  // stopped.
  const bool wasStopped = savingStopped();
  if (!database_) database_ = PrefsDatabase::Open(file_, PrefsDatabase::OpenMode::Retry);
  if (!database_) return false;
  changes_.clear();
  for (const Entries::value_type* node : dirty_) {
    // The change borrows the node's key and value, so the map must stay untouched until Apply
    // returns.
    changes_.push_back({node->first, node->second.present ? &node->second.value : nullptr});
  }
  commitFailed_ = !database_->Apply(eraseAll_, changes_);
  if (wasStopped && !commitFailed_)
    Log::Info("Preferences: saving to {} works again", file_.string());
  return !commitFailed_;
}

void PrefsStore::ClearPending() {
  for (Entries::value_type* node : dirty_) {
    // The mark is reset before the erase, which frees the node.
    node->second.dirty = false;
    if (!node->second.present) entries_.erase(entries_.find(node->first));
  }
  dirty_.clear();
  eraseAll_ = false;
}

}  // namespace engine
