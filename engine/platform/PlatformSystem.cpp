/*
 * Owns the platform services and runs posted callbacks on the main loop. Post stamps a call with
 * the current frame, and AfterUpdate runs it once a later frame is reached, so a callback does not
 * run inside the code that posted it.
 */
#include "engine/platform/PlatformSystem.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppOpenAds.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/AudioAds.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Http.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Review.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WallClock.h"

namespace engine {

// Defined here, where the service types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete one.
PlatformSystem::PlatformSystem() = default;
PlatformSystem::~PlatformSystem() = default;

PlatformSystem& PlatformSystem::Get() { return Engine::EnsureSystem<PlatformSystem>(); }

void PlatformSystem::Post(std::function<void()> call) {
  queue_.push_back({Time::frameCount(), std::move(call)});
}

void PlatformSystem::AfterUpdate() {
  // Anything posted during the poll carries this frame's number and so waits too.
  if (http) http->Poll();
  const std::uint64_t now = Time::frameCount();
  // Calls posted while these run wait for the next frame.
  const auto due = std::ranges::find_if(queue_, [now](const Posted& p) { return p.frame >= now; });
  // Post appends in frame order, so the due calls form a prefix: at frame 8, stamps 7, 7, 8 run
  // two and keep one. They are moved out first because a callback may post and so reallocate the
  // queue.
  std::vector<Posted> run(std::make_move_iterator(queue_.begin()), std::make_move_iterator(due));
  queue_.erase(queue_.begin(), due);
  for (auto& posted : run) {
    // Caught per call, so one failure does not stop the rest.
    try {
      posted.call();
    } catch (const std::exception& e) {
      Log::Error("A platform callback failed: {}", e.what());
    } catch (...) {
      Log::Error("A platform callback failed");
    }
  }
}

void PlatformSystem::Shutdown() {
  // Calls still waiting are dropped without being run.
  queue_.clear();
}

}  // namespace engine
