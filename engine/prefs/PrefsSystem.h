#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// The engine's preferences store: commits the frame's changes at the end of every frame in
// which something changed, and on shutdown. PlayerPrefs reaches it on the current Engine.
class PrefsSystem final : public EngineSystem {
 public:
  // A store in memory only.
  PrefsSystem();
  // A store on `file` (see PrefsStore).
  explicit PrefsSystem(const std::filesystem::path& file);

  ~PrefsSystem() override;

  // The system on the current Engine, or null. The last one found is remembered (and forgotten
  // when it is destroyed), so the facade's calls cost no system lookup.
  static PrefsSystem* OnCurrentEngine();

  PrefsStore& store() { return *store_; }

  // Commits the current store, then opens `file` in its place.
  void Open(const std::filesystem::path& file);

  void EndOfFrame() override;
  void Shutdown() override;

 private:
  std::unique_ptr<PrefsStore> store_;
};

}  // namespace engine
