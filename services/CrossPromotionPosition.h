#pragma once

// The corner of the cross-promotion button.
enum class CrossPromotionPosition : int {
  TopLeft = 0,
  BottomLeft = 1,
  TopRight = 2,
  BottomRight = 3
};
