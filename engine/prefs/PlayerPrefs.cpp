/*
 * Routes the static preference calls to the store that fits the current situation. Each call asks
 * store() afresh, which picks the engine's PrefsSystem, opens one if the engine has none, or falls
 * back to a shared store in memory when there is no engine. Opening explicitly before the first
 * access is the way to choose the folder.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsSystem.h"

namespace engine {
namespace {

// Without an Engine there is no frame to commit in: such calls share one store in memory.
PrefsStore& DetachedStore() {
  static PrefsStore store;
  // A static initialiser runs once, so the warning is logged on the first call only.
  static const bool warned = [] {
    Log::Warning("PlayerPrefs used without an Engine; preferences are kept in memory only");
    return true;
  }();
  static_cast<void>(warned);
  return store;
}

// Every branch adds a PrefsSystem, even one without a file, so later calls find it and the folder
// is not looked up again. A data path set after this point therefore has no effect until Open is
// called.
PrefsSystem& OpenLazily(Engine& engine) {
  const std::string& dataDir = Application::persistentDataPath();
  if (dataDir.empty()) {
    Log::Info("PlayerPrefs: no data folder is set; preferences are kept in memory only");
    return engine.AddSystem(std::make_unique<PrefsSystem>());
  }
  const std::filesystem::path file = std::filesystem::path(dataDir) / PlayerPrefs::kFileName;
  // A scratch folder goes with the process: a file there would only be written to be lost.
  if (Application::InScratchFolder(file)) return engine.AddSystem(std::make_unique<PrefsSystem>());
  return engine.AddSystem(std::make_unique<PrefsSystem>(file));
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  if (!Engine::exists()) {
    Log::Error("PlayerPrefs::Open({}) needs an Engine", dataDir.string());
    return false;
  }
  std::error_code error;
  // The error_code overload reports failure without throwing. The result is not examined here,
  // because persistent() below tells whether the store can reach its file.
  std::filesystem::create_directories(dataDir, error);
  const std::filesystem::path file = dataDir / kFileName;
  // An engine that already has the system, perhaps opened lazily by an earlier read, keeps it and
  // is pointed at the new file.
  if (PrefsSystem* system = PrefsSystem::OnCurrentEngine()) {
    system->Open(file);
    return system->store().persistent();
  }
  return Engine::Current().AddSystem(std::make_unique<PrefsSystem>(file)).store().persistent();
}

// Values written to the detached store stay there; they are not copied when an engine appears
// later.
PrefsStore& PlayerPrefs::store() {
  if (PrefsSystem* system = PrefsSystem::OnCurrentEngine()) return system->store();
  return Engine::exists() ? OpenLazily(Engine::Current()).store() : DetachedStore();
}

// Even a plain read goes through store(), so it can be the call that opens the file.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
  store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  store().DeleteAll();
}
// On a store without a file the changes still live only in memory after this.
void PlayerPrefs::Save() {
  store().Commit();
}

}  // namespace engine
