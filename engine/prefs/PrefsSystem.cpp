#include "engine/prefs/PrefsSystem.h"

#include "engine/core/Engine.h"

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
  if (g_lastFound.engine != &engine || g_lastFound.system == nullptr) {
    g_lastFound = {&engine, engine.GetSystem<PrefsSystem>()};
  }
  return g_lastFound.system;
}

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
