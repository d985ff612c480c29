/*
 * Runs the rating request as a coroutine that waits on two service callbacks in turn: one delivers
 * the review information, the other reports that the review flow has ended. Each callback writes
 * into shared state that it co-owns, so an answer arriving after the coroutine has gone still
 * writes to live memory.
 */
#include "services/InAppReviewManager.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Review.h"
#include "services/VelmoBridge.h"

namespace {

void RateGame() {
  if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->RateGame();
}

}  // namespace

void InAppReviewManager::RequestReview() {
  StartCoroutine(RequestReviews());
}

engine::Routine InAppReviewManager::RequestReviews() {
  RateGame();
  struct Answer {
    bool done = false;
    engine::ReviewErrorCode error = engine::ReviewErrorCode::NoError;
    std::optional<engine::ReviewInfo> info;
  };
  // The service's callback shares the answers; the waits read them through the frame's
  // own handle.
  auto flow = std::make_shared<Answer>();
  const Answer* answer = flow.get();
  engine::Platform::review().RequestReviewFlow(
      [flow](engine::ReviewErrorCode error, std::optional<engine::ReviewInfo> info) {
        *flow = {true, error, std::move(info)};
      });
  co_await engine::WaitUntil{[answer] { return answer->done; }};
  // Success without review information counts as a failure too, since the launch below
  // dereferences it.
  if (flow->error != engine::ReviewErrorCode::NoError || !flow->info) {
    engine::Log::Info("rate game");
    RateGame();
    co_return;
  }
  auto launched = std::make_shared<bool>(false);
  const bool* done = launched.get();
  // The result code of the launch is ignored; the wait below only needs to know that the flow has
  // ended.
  engine::Platform::review().LaunchReviewFlow(
      *flow->info, [launched](engine::ReviewErrorCode) { *launched = true; });
  co_await engine::WaitUntil{[done] { return *done; }};
}
