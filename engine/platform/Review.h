#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The in-app review service's error codes.
enum class ReviewErrorCode : int { NoError = 0, NoService = 1, Other = 2, ErrorLaunching = 3 };

struct ReviewInfo {
  std::string token;
};

// The in-app review service: ask for a review flow, then launch it. Answers arrive on the
// main thread on a later frame.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(
      std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info,
                                std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace engine
