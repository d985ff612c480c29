#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/lists/ListPager.h"
#include "foundation/wiring/Singleton.h"

class AnimatedButton;

// Turns a horizontal row of full-width pages into a pager: page i sits at anchored x
// -1080 × i, the number of pages is the row's child count. It moves the row page by page
// (always to a page within the row, so a row dragged past an end comes back), snaps it to the
// nearest page after a slow drag, and extends or collapses a vertical list. Set
// canDestroyOnLoad: it goes with its scene.
class ScrollEvent : public Singleton<ScrollEvent>, public ListPager {
 public:
  static constexpr float kPageWidth = 1080.0f;  // canvas units
  static constexpr float kExtendedHeight = 1300.0f;
  static constexpr float kCollapsedHeight = 720.0f;

  // Set on the scene.
  engine::Ref<engine::RectTransform> baseGrid;  // the row of pages
  engine::Ease pageScrollEase = engine::Ease::OutCubic;
  float pageScrollDuration = 0.35f;  // real seconds

  int currentMapPage = 0;

  void SetBaseGrid(engine::RectTransform& grid) override { baseGrid = grid; }
  int pageCount() const;

  // The current page moves by `dir` pages.
  void ChangePage(int dir);
  void ChangePageWithDuration(int dir, float duration);
  // Moves the row to `pageIndex`, held within the row, over `duration` real seconds.
  void ChangeToPage(int pageIndex, float duration);
  // Snaps the row to the page nearest its position (halves to the even page).
  void BackToNearestPage();
  // The row at its first page at once.
  void InstantToFirstPage() override;
  // Hides the button (scale 0) and opens the scroll view at its extended height.
  void ButtonExtend(AnimatedButton& button, engine::ScrollRect& scroll);
  // Closes the scroll view at its collapsed height, its content back at its origin.
  void Collapse(engine::ScrollRect& scroll);

  // The page nearest a row position.
  static int NearestPage(float anchoredX);

  void TurnPage(int direction, float duration) override {
    ChangePageWithDuration(direction, duration);
  }
  void SettleOnNearestPage() override { BackToNearestPage(); }

 private:
  engine::Tweener move_;
};
