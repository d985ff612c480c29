#pragma once

#include "foundation/wiring/Singleton.h"

// Asks for a store rating: opens the store page, then asks the in-app review service for
// its review flow, and opens the store page again when that fails.
class InAppReviewManager : public Singleton<InAppReviewManager> {
 public:
  void RequestReview();

 private:
  engine::Routine RequestReviews();
};
