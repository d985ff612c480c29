#include "engine/prefs/PrefsSystem.h"

namespace engine {

PrefsSystem::PrefsSystem() : store_(std::make_unique<PrefsStore>()) {}

PrefsSystem::PrefsSystem(const std::filesystem::path& file)
    : store_(std::make_unique<PrefsStore>(file)) {}

void PrefsSystem::Open(const std::filesystem::path& file) {
  store_.reset();  // commits first, so the new store reads every change
  store_ = std::make_unique<PrefsStore>(file);
}

void PrefsSystem::EndOfFrame() {
  store_->Commit();
}

void PrefsSystem::Shutdown() {
  store_->Commit();
}

}  // namespace engine
