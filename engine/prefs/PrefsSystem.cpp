/*
 * Commits the store's changes at the end of a frame and, after a failure, counts kRetryFrames down
 * before trying again. OnCurrentEngine remembers the system found for an engine, and the
 * destructor drops that entry so it cannot dangle. Open replaces the store and resets the retry
 * and notice state that belonged to the old one.
 */
#include "engine/prefs/PrefsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct LastFound {
  const Engine* engine = nullptr;
  PrefsSystem* system = nullptr;
};
LastFound g_lastFound;

}  // namespace

PrefsSystem::PrefsSystem() : store_(std::make_unique<PrefsStore>()) {}

PrefsSystem::PrefsSystem(const std::filesystem::path& file)
    : store_(std::make_unique<PrefsStore>(file)) {}

PrefsSystem::~PrefsSystem() {
  if (g_lastFound.system == this) g_lastFound = {};
}

PrefsSystem* PrefsSystem::OnCurrentEngine() {
  if (!Engine::exists()) return nullptr;
  Engine& engine = Engine::Current();
  // A null result is not kept, so a system missing on one call can be found on a later one.
  if (g_lastFound.engine != &engine || g_lastFound.system == nullptr) {
    g_lastFound = {&engine, engine.GetSystem<PrefsSystem>()};
  }
  return g_lastFound.system;
}

Event<>& PrefsSystem::savingStopped() {
  static Event<> event;
  return event;
}

void PrefsSystem::Open(const std::filesystem::path& file) {
  store_.reset();  // commits first, so the new store reads every change
  store_ = std::make_unique<PrefsStore>(file);
  framesToRetry_ = 0;
  logged_ = heard_ = false;
}

void PrefsSystem::EndOfFrame() {
  if (store_->dirty()) {
    // A commit that fails in frame 0 is followed by 60 countdown frames and a new attempt in frame
    // 61.
    if (framesToRetry_ > 0) {
      --framesToRetry_;
    } else if (!store_->Commit()) {
      framesToRetry_ = kRetryFrames;
    }
  }
  if (store_->savingStopped()) TellSavingStopped();
}

void PrefsSystem::TellSavingStopped() {
  if (!logged_) {
    Log::Warning(
        "Progress is not being saved: the preferences file cannot be written; changes are "
        "kept in memory and saved once it can be");
    logged_ = true;
  }
  if (!heard_) heard_ = savingStopped().Invoke() > 0;
}

void PrefsSystem::Shutdown() {
  store_->Commit();
}

}  // namespace engine
