/*
 * Answers both calls with NoService through posted callbacks, so a callback never runs inside the
 * call that passed it and is dropped if this object is destroyed first.
 */
#include "engine/platform/DesktopReview.h"

#include <utility>

namespace engine {

void DesktopReview::RequestReviewFlow(
    std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) {
  ++requests_;
  scope_.Post([done = std::move(done)] {
    if (done) done(ReviewErrorCode::NoService, std::nullopt);
  });
}

void DesktopReview::LaunchReviewFlow(const ReviewInfo& /*info*/,
                                     std::function<void(ReviewErrorCode)> done) {
  scope_.Post([done = std::move(done)] {
    if (done) done(ReviewErrorCode::NoService);
  });
}

}  // namespace engine
