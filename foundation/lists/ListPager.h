#pragma once

// The pager of a paged list, as a swipe drives it (the level list's pager implements it).
class ListPager {
 public:
  virtual ~ListPager() = default;
  // Turns one page: +1 forward (content moves left), -1 back, in `duration` seconds.
  virtual void TurnPage(int direction, float duration) = 0;
  // Settles on the nearest page.
  virtual void SettleOnNearestPage() = 0;
};
