#pragma once

#include "engine/platform/MainThread.h"
#include "engine/platform/Review.h"

namespace engine {

// The desktop has no in-app review service: every request answers NoService.
class DesktopReview final : public ReviewService {
 public:
  void RequestReviewFlow(
      std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;

  int requests() const { return requests_; }

 private:
  int requests_ = 0;
  CallbackScope scope_;
};

}  // namespace engine
