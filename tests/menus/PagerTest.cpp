#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "menus/pager/MapStrip.h"
#include "menus/pager/ScrollEvent.h"
#include "menus/pager/ScrollRectSnap.h"
#include "tests/support/EngineTest.h"

namespace {

// A row of full-width pages under a pager.
class PagerTest : public testing_support::EngineTest {
 protected:
  ScrollEvent& Pager(int pages) {
    engine::RectTransform& row = engine::RectTransform::Create("Row");
    for (int i = 0; i < pages; ++i)
      engine::RectTransform::Create("Page" + std::to_string(i), &row.transform());
    auto& pager = engine::GameObject::Create("Pager")->AddComponent<ScrollEvent>();
    pager.canDestroyOnLoad = true;
    pager.SetBaseGrid(row);
    pager.pageScrollDuration = 0.2f;
    row_ = row;
    return pager;
  }
  float RowX() const { return row_->anchoredPosition().x; }
  // Lets the page move end (real time).
  void Settle() { Frames(30); }

  engine::Ref<engine::RectTransform> row_;
};

TEST_F(PagerTest, ASnapGoesToTheNearestPageWithinTheRow) {
  ScrollEvent& pager = Pager(3);
  struct Case {
    float x;
    int page;
  };
  const Case cases[] = {
      {-1620.0f, 2},  // page 1.5: halves to the even page
      {-540.0f, 0},   // page 0.5
      {-2700.0f, 2},  // 2.5
      {-1000.0f, 1}, {-1700.0f, 2},
      {-20.0f, 0},   {-3400.0f, 2},  // dragged past the last page: comes back
      {600.0f, 0},                   // dragged past the first page: comes back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    row_->SetAnchoredPosition({c.x, 40.0f});
    pager.BackToNearestPage();
    EXPECT_EQ(pager.currentMapPage, c.page);
    Settle();
    EXPECT_FLOAT_EQ(RowX(), -1080.0f * static_cast<float>(c.page));
    EXPECT_FLOAT_EQ(row_->anchoredPosition().y, 40.0f);
  }
}

TEST_F(PagerTest, PageTurnsStayWithinTheRow) {
  ScrollEvent& pager = Pager(3);
  pager.ChangePage(-1);  // on page 0: no move
  Settle();
  EXPECT_EQ(pager.currentMapPage, 0);
  EXPECT_FLOAT_EQ(RowX(), 0.0f);
  pager.ChangePage(1);
  pager.ChangePage(1);
  Settle();
  EXPECT_EQ(pager.currentMapPage, 2);
  pager.ChangePage(1);  // on the last page: no move
  Settle();
  EXPECT_EQ(pager.currentMapPage, 2);
  EXPECT_FLOAT_EQ(RowX(), -2160.0f);
  // After a snap to a middle page the next turn goes on from there.
  row_->SetAnchoredPosition({-1200.0f, 0.0f});
  pager.BackToNearestPage();
  Settle();
  pager.TurnPage(1, 0.1f);  // as the list's swipe asks
  Settle();
  EXPECT_EQ(pager.currentMapPage, 2);
  EXPECT_FLOAT_EQ(RowX(), -2160.0f);
  pager.InstantToFirstPage();
  EXPECT_EQ(pager.currentMapPage, 0);
  EXPECT_FLOAT_EQ(RowX(), 0.0f);
}

TEST_F(PagerTest, MapStripsSizeTheirRowToTheirCards) {
  for (const int cards : {0, 1, 5, 12}) {
    engine::RectTransform& row = engine::RectTransform::Create("Row");
    for (int i = 0; i < cards; ++i) engine::RectTransform::Create("Card", &row.transform());
    auto& strip = engine::GameObject::Create("Strip")->AddComponent<OpenMainMap>();
    strip.content = row;
    Frames(2);
    EXPECT_EQ(strip.numMap, cards);
    EXPECT_EQ(row.sizeDelta(), glm::vec2(300.0f * static_cast<float>(cards) + 550.0f, 250.0f));
  }
  EXPECT_EQ(MapStrip::RowSize(5).x, 2050.0f);
}

TEST_F(PagerTest, TheSnapStripAddsOneButtonPerStepOnTheSideItLies) {
  engine::RectTransform& row = engine::RectTransform::Create("Row");
  engine::RectTransform::Create("Middle", &row.transform());
  auto& strip = engine::GameObject::Create("Strip")->AddComponent<ScrollRectSnap>();
  strip.ContentRect = row;
  for (int i = 0; i < 3; ++i)
    strip.ListBtn[static_cast<std::size_t>(i)] =
        engine::Prefab{"Button" + std::to_string(i),
                       [](engine::GameObject& o) { o.AddComponent<engine::RectTransform>(); }};
  Frames(1);
  const auto first = [&row] { return row.transform().GetChild(0)->gameObject().name(); };
  const auto last = [&row] {
    return row.transform().GetChild(row.transform().childCount() - 1)->gameObject().name();
  };
  strip.StartDragging();
  row.SetAnchoredPosition({130.0f, 0.0f});  // step 2, while dragged: nothing
  Frames(1);
  EXPECT_EQ(row.transform().childCount(), 1);
  strip.EndDragging();
  Frames(2);  // step 2 on the positive side: template (0, 2, 1)[2] at the front, once
  EXPECT_EQ(row.transform().childCount(), 2);
  EXPECT_EQ(first(), "Button1");
  row.SetAnchoredPosition({-65.0f, 0.0f});  // step 1 on the negative side: (2, 0, 1)[1]
  Frames(2);
  EXPECT_EQ(row.transform().childCount(), 3);
  EXPECT_EQ(last(), "Button0");
  row.SetAnchoredPosition({20.0f, 0.0f});  // step 0: nothing
  Frames(1);
  row.SetAnchoredPosition({-65.0f * 1200.0f, 0.0f});  // beyond the last step: nothing
  Frames(1);
  EXPECT_EQ(row.transform().childCount(), 3);
}

}  // namespace
