/*
 * Checks how lists turn pointer events into clicks and page turns. The first half drives a
 * GridItemEvent, which remembers the pressed cell in holding and clicks only when the release
 * lands on that cell. The second half drives a WipeList_GridItemEvent, which passes a swipe to its
 * ListPager and a tap to the LevelCardClicks above the tapped cell. Small recording classes stand
 * at the receiving ends, and events are built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/lists/LevelCardClicks.h"
#include "foundation/lists/ListPager.h"
#include "foundation/lists/WipeList_GridItemEvent.h"
#include "tests/support/EngineTest.h"

namespace {

// Records the subclass steps by cell name.
class RecordingList : public GridItemEvent {
 public:
  std::vector<std::string> steps;

 protected:
  bool ClickAction(engine::PointerEventData&, engine::GameObject& clicked) override {
    steps.push_back("click " + clicked.name());
    return true;
  }
  // Reads the name through holding, so the list must still hold the old cell when it calls this;
  // the recorded "up A" proves that it does.
  void UpAction() override { steps.push_back("up " + holding->name()); }
  void DownAction() override { steps.push_back("down " + holding->name()); }
};

class ListClicksTest : public testing_support::EngineTest {
 protected:
  ListClicksTest() {
    container_ = engine::GameObject::Create("list");
    list_ = &container_->AddComponent<RecordingList>();
    for (const char* name : {"A", "B"}) engine::GameObject::Create(name, &container_->transform());
    // The "EventHolder" tag marks a child that is not a cell: a press on it holds nothing.
    engine::GameObject::Create("holder", &container_->transform())->SetTag("EventHolder");
  }

  // The name must be one of the children made in the constructor, since the result of Find is used
  // without a check.
  engine::PointerEventData At(const char* name) const {
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = container_->transform().Find(name)->gameObject();
    return data;
  }

  void Press(const char* name) {
    auto data = At(name);
    list_->OnPointerDown(data);
  }
  void Release(const char* name) {
    auto data = At(name);
    list_->OnPointerClick(data);
  }
  void Leave() {
    engine::PointerEventData data;
    list_->OnPointerExit(data);
  }

  engine::GameObject* container_ = nullptr;
  RecordingList* list_ = nullptr;
};

TEST_F(ListClicksTest, PressReleaseLeaveAndTheHeldCell) {
  struct Case {
    const char* name;
    std::vector<std::string> script;  // "press X", "release X", "leave"
    std::vector<std::string> steps;
    const char* held;  // after the script; "" for none
  };
  // A release on B ends the press on A without a click but leaves B held, which is why a second
  // release on B clicks without any press. After dragging out there is one "up" and no click, yet
  // A is held at the end.
  const Case cases[] = {
      {"same cell clicks", {"press A", "release A"}, {"down A", "click A", "up A"}, ""},
      {"release on another cell", {"press A", "release B"}, {"down A", "up A"}, "B"},
      {"then a release on it clicks",
       {"press A", "release B", "release B"},
       {"down A", "up A", "click B", "up B"},
       ""},
      {"dragged out", {"press A", "leave", "release A"}, {"down A", "up A"}, "A"},
      {"release on a holder", {"press A", "release holder"}, {"down A", "up A"}, ""},
      {"press on a holder holds nothing", {"press holder", "release holder"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same list serves all cases, so both the record and the held cell are cleared first.
    list_->steps.clear();
    list_->holding.Reset();
    for (const std::string& step : c.script) {
      if (step == "leave") {
        Leave();
      } else if (step.starts_with("press ")) {
        // Cuts off "press " with its 6 characters; a release below cuts 8.
        Press(step.substr(6).c_str());
      } else {
        Release(step.substr(8).c_str());
      }
    }
    EXPECT_EQ(list_->steps, c.steps);
    EXPECT_EQ(list_->holding ? list_->holding->name() : "", c.held);
  }
}

TEST_F(ListClicksTest, TheOneShotCallbackRunsAfterTheNextClickOnly) {
  int calls = 0;
  // The click needs a press on the same cell first, or the callback would have nothing to follow.
  Press("A");
  auto data = At("A");
  list_->OnPointerClick(data, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  Press("B");
  Release("B");
  EXPECT_EQ(calls, 1);
  // The list empties its callback after using it, so the click on B does not run it again.
  EXPECT_FALSE(list_->callback);
}

// Keeps only page turns and settles; the other two overrides are empty because the interface
// requires them.
class RecordingPager : public engine::Component, public ListPager {
 public:
  std::vector<std::pair<int, float>> turns;
  int settles = 0;
  void SetBaseGrid(engine::RectTransform& /*row*/) override {}
  void InstantToFirstPage() override {}
  void TurnPage(int direction, float duration) override { turns.emplace_back(direction, duration); }
  void SettleOnNearestPage() override { ++settles; }
};

class LevelCard : public engine::Component, public LevelCardClicks {
 public:
  std::vector<std::string> taps;
  void OnClickItem() override { taps.push_back("main"); }
  void watchAdsForFreeTrial() override { taps.push_back("trial"); }
};

class SwipeTest : public testing_support::EngineTest {
 protected:
  SwipeTest() {
    engine::GameObject* container = engine::GameObject::Create("levels");
    list_ = &container->AddComponent<WipeList_GridItemEvent>();
    pager_ = &container->AddComponent<RecordingPager>();
    list_->scrollEvent = pager_;
    // Swipe limits: the cases below fall under, between and above 50 and 1000.
    list_->minValueToSwipe = 50.0f;
    list_->maxValueToSwipe = 1000.0f;
    list_->maxDuration = 0.5f;
    list_->durationScale = 1.0f;
    engine::GameObject* card = engine::GameObject::Create("card", &container->transform());
    card_ = &card->AddComponent<LevelCard>();
    // The tag decides which tap the card receives: "FirstItem" leads to OnClickItem and
    // "SecondItem" to watchAdsForFreeTrial. The title has no tag.
    engine::GameObject::Create("play", &card->transform())->SetTag("FirstItem");
    engine::GameObject::Create("trial", &card->transform())->SetTag("SecondItem");
    engine::GameObject::Create("title", &card->transform());
  }

  // Presses at x, sends `drags` drag events and releases at x - distance.
  void Swipe(float distance, int drags) {
    engine::PointerEventData data;
    data.position = {600.0f, 500.0f};
    list_->OnPointerDown(data);
    // With 0 drags the loop is skipped, so the division by drags is never reached.
    for (int i = 0; i < drags; ++i) {
      data.position.x -= distance / static_cast<float>(drags);
      list_->OnDrag(data);
    }
    data.position.x = 600.0f - distance;
    list_->OnPointerUp(data);
  }

  WipeList_GridItemEvent* list_ = nullptr;
  RecordingPager* pager_ = nullptr;
  LevelCard* card_ = nullptr;
};

TEST_F(SwipeTest, AQuickDragTurnsOnePageElseThePagerSettles) {
  struct Case {
    const char* name;
    float distance;
    int drags;
    int direction;  // 0: settles
    float duration;
  };
  // Moving left turns forward (1), moving right back (-1). A longer swipe turns faster: 200 gives
  // 0.5 - 200/1080, about 0.315 s, and 300 about 0.222 s. Spread over ten drags, 200 is only 20 a
  // drag, below the minimum of 50, while 1200 in one drag exceeds 1000; both settle instead.
  const Case cases[] = {
      {"one drag of 200 to the left", 200.0f, 1, 1, 0.5f - 200.0f / 1080.0f},
      {"to the right", -300.0f, 3, -1, 0.5f - 300.0f / 1080.0f},
      {"too slow", 200.0f, 10, 0, 0.0f},
      {"too fast", 1200.0f, 1, 0, 0.0f},
      {"a tap without drags", 0.0f, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pager_->turns.clear();
    pager_->settles = 0;
    Swipe(c.distance, c.drags);
    if (c.direction == 0) {
      EXPECT_TRUE(pager_->turns.empty());
      EXPECT_EQ(pager_->settles, 1);
    } else {
      ASSERT_EQ(pager_->turns.size(), 1u);
      EXPECT_EQ(pager_->turns[0].first, c.direction);
      EXPECT_NEAR(pager_->turns[0].second, c.duration, 1e-5f);
    }
  }
}

TEST_F(SwipeTest, CellsShrinkWhilePressedAndTheCardTakesItsTaps) {
  engine::GameObject& card = card_->gameObject();
  for (const char* cell : {"play", "trial", "title"}) {
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = card.transform().Find(cell)->gameObject();
    list_->OnPointerDown(data);
    // The pressed cell itself shrinks to 0.9, not the card, and the click restores it to full
    // size.
    EXPECT_EQ(card.transform().Find(cell)->localScale(), glm::vec3(0.9f));
    list_->OnPointerClick(data);
    EXPECT_EQ(card.transform().Find(cell)->localScale(), glm::vec3(1.0f));
  }
  // Three cells were clicked but only two taps arrive, in click order: the untagged title shrinks
  // like the others and reports nothing.
  EXPECT_EQ(card_->taps, (std::vector<std::string>{"main", "trial"}));
}

}  // namespace
