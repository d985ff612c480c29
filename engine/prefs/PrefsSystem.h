#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// The engine's preferences store: commits the frame's changes at the end of every frame in
// which something changed, and on shutdown. A failed commit is retried a second of frames
// later. PlayerPrefs reaches it on the current Engine.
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

  // Frames between two attempts while the file cannot be written.
  static constexpr int kRetryFrames = 60;

  // Raised at the end of a frame when the store's changes stop reaching its file (a read-only
  // folder, a full disk): once per store, logged, and raised again on later frames until a
  // handler hears it, so a screen that subscribes late still tells the player.
  static Event<>& savingStopped();

  // Commits the current store, then opens `file` in its place.
  void Open(const std::filesystem::path& file);

  void EndOfFrame() override;
  void Shutdown() override;

 private:
  void TellSavingStopped();

  std::unique_ptr<PrefsStore> store_;
  int framesToRetry_ = 0;
  bool logged_ = false;  // the log was told the store's saving stopped
  bool heard_ = false;   // a handler of savingStopped heard it
};

}  // namespace engine
