#pragma once

namespace engine {
class RectTransform;
}

// The pager of a paged list: the row of pages it moves, as the list's owner and its swipes
// drive it.
class ListPager {
 public:
  virtual ~ListPager() = default;
  // The row of pages the pager moves from now on.
  virtual void SetBaseGrid(engine::RectTransform& row) = 0;
  // The row at its first page at once.
  virtual void InstantToFirstPage() = 0;
  // Turns one page: +1 forward (content moves left), -1 back, in `duration` seconds.
  virtual void TurnPage(int direction, float duration) = 0;
  // Settles on the nearest page.
  virtual void SettleOnNearestPage() = 0;
};
