#include <gtest/gtest.h>

#include "engine/render/Input.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WheelPinch.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::ScrollRect;

// A 600 x 600 view onto a 1800 x 600 row of content, pinned at its left edge.
class ScrollRectTest : public ui_test::UiTest {
 protected:
  ScrollRectTest() {
    engine::RectTransform& view = Target("View", {0, 0}, {600, 600});
    view.gameObject().AddComponent<engine::RectMask2D>();
    content_ = &Box("Content", {0, 0}, {1800, 600}, &view);
    content_->SetAnchors({0, 0.5f}, {0, 0.5f});
    content_->SetPivot({0, 0.5f});
    content_->SetAnchoredPosition({0, 0});
    scroll_ = &view.gameObject().AddComponent<ScrollRect>();
    scroll_->content = content_;
    scroll_->vertical = false;
    scroll_->onValueChanged.Subscribe([this](glm::vec2 p) { changes_.push_back(p.x); });
    Frames(1);
  }
  // Drags from `from` by `by` canvas units in `frames` equal moves, then lets go.
  void Drag(glm::vec2 from, glm::vec2 by, int frames) {
    pointer_->Press(Screen(from));
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      pointer_->MoveTo(Screen(from + by * (static_cast<float>(i) / static_cast<float>(frames))));
      Frames(1);
    }
    pointer_->Release();
    Frames(1);
  }
  float x() const { return content_->anchoredPosition().x; }

  engine::RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  std::vector<float> changes_;
};

TEST_F(ScrollRectTest, ADragMovesTheContentByThePointersMovement) {
  scroll_->inertia = false;
  Drag({200, 0}, {-400, 0}, 4);
  // The content follows the pointer from the press on, the drag threshold included.
  EXPECT_NEAR(x(), -400.0f, 0.5f);
  EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 400.0f / 1200.0f, 1e-3f);
  ASSERT_FALSE(changes_.empty());
  EXPECT_NEAR(changes_.back(), 400.0f / 1200.0f, 1e-3f);
  // Vertical is off: a vertical drag moves nothing.
  Drag({0, 0}, {0, 300}, 3);
  EXPECT_NEAR(x(), -400.0f, 0.5f);
  EXPECT_EQ(content_->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndDecays) {
  Drag({200, 0}, {-300, 0}, 3);
  const float released = x();
  const float speed = scroll_->velocity.x;
  ASSERT_LT(speed, -1000.0f);  // 100 units a frame at 60 frames per second
  Frames(6);
  const float glided = x();
  EXPECT_LT(glided, released - 50.0f);
  EXPECT_GT(scroll_->velocity.x, speed);  // slower
  Frames(240);
  EXPECT_EQ(scroll_->velocity.x, 0.0f);
  const float rest = x();
  Frames(10);
  EXPECT_EQ(x(), rest);
  EXPECT_GE(rest, -1200.0f - 0.5f);  // sprung back inside the content's end
  // A press stops a glide at once.
  Drag({-200, 0}, {300, 0}, 3);
  Frames(2);
  pointer_->Press(Screen({0, 0}));
  Frames(1);
  EXPECT_EQ(scroll_->velocity.x, 0.0f);
  pointer_->Release();
  Frames(1);
}

TEST_F(ScrollRectTest, ElasticEdgesGiveAndSpringBack) {
  scroll_->inertia = false;
  pointer_->Press(Screen({-200, 0}));
  Frames(1);
  pointer_->MoveTo(Screen({200, 0}));  // pulls the left edge 400 units into the view
  Frames(1);
  const float pulled = x();
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 400.0f);  // the rubber band gives less than the pointer moved
  pointer_->Release();
  Frames(60);
  EXPECT_NEAR(x(), 0.0f, 0.5f);

  scroll_->movementType = ScrollRect::MovementType::Clamped;
  Drag({-200, 0}, {400, 0}, 2);
  EXPECT_EQ(x(), 0.0f);
}

TEST_F(ScrollRectTest, NormalisedPositionIsReadAndSet) {
  struct Case {
    float normalized;
    float x;
  };
  for (const Case c :
       {Case{0.0f, 0.0f}, Case{0.5f, -600.0f}, Case{1.0f, -1200.0f}, Case{0.25f, -300.0f}}) {
    scroll_->SetHorizontalNormalizedPosition(c.normalized);
    EXPECT_NEAR(x(), c.x, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), c.normalized, 1e-4f);
  }
  Frames(1);
  EXPECT_NEAR(changes_.back(), 0.25f, 1e-4f);
  // Content no larger than the view cannot scroll: it reads 0 and stays.
  content_->SetSizeDelta({400, 600});
  scroll_->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_EQ(scroll_->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, BeginAndEndDragAreRaised) {
  std::vector<std::string> got;
  scroll_->onBeginDrag.Subscribe([&](const engine::PointerEventData&) { got.push_back("begin"); });
  scroll_->onEndDrag.Subscribe([&](const engine::PointerEventData&) { got.push_back("end"); });
  Drag({0, 0}, {-100, 0}, 2);
  EXPECT_EQ(got, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(scroll_->dragging());
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderTheMouseUpToItsEdges) {
  struct Step {
    const char* what;
    glm::vec2 at;  // canvas units from the centre
    glm::vec2 steps;
    float x;
  };
  const float step = scroll_->scrollSensitivity;
  const Step steps[] = {
      {"towards the player: right", {0, 0}, {0, -1}, -step},
      {"over a child of the content", {250, 0}, {0, -2}, -3 * step},
      {"sideways turns count too", {0, 0}, {1, 0}, -4 * step},
      {"away: back left", {0, 0}, {0, 1}, -3 * step},
      {"outside the view: nothing", {0, 700}, {0, -3}, -3 * step},
      {"stops at the right edge", {0, 0}, {0, -40}, -1200.0f},
      {"stops at the left edge", {0, 0}, {0, 40}, 0.0f},
  };
  Target("Card", {-200, 0}, {200, 200}, content_);
  for (const Step& s : steps) {
    pointer_->Scroll(s.steps, Screen(s.at));
    Frames(2);
    EXPECT_NEAR(x(), s.x, 0.5f) << s.what;
    EXPECT_EQ(content_->anchoredPosition().y, 0.0f) << s.what;
  }
  // The wheel never becomes a pinch unless a view asks for one.
  EXPECT_TRUE(engine::Input::touches().empty());
}

TEST_F(ScrollRectTest, AViewThatAsksForThePinchZoomsWithTheWheelOutsideScrollViews) {
  engine::GameObject& zoom = Box("ZoomView", {0, 0}, {10, 10}).gameObject();
  zoom.AddComponent<engine::WheelPinch>();
  engine::Input::MouseMove(Screen({0, 700}));
  pointer_->Scroll({0, 1}, Screen({0, 700}));
  Frames(2);
  EXPECT_EQ(engine::Input::touches().size(), 2u) << "outside the scroll view: a pinch";
  EXPECT_EQ(x(), 0.0f);
  Frames(1, engine::Input::kPinchIdleSeconds + 0.05f);
  Frames(3);
  ASSERT_TRUE(engine::Input::touches().empty());
  // Over the scroll view the wheel still scrolls; with the zooming view gone, nothing pinches.
  pointer_->Scroll({0, -1}, Screen({0, 0}));
  Frames(2);
  EXPECT_NEAR(x(), -scroll_->scrollSensitivity, 0.5f);
  EXPECT_TRUE(engine::Input::touches().empty());
  zoom.SetActive(false);
  pointer_->Scroll({0, 1}, Screen({0, 700}));
  Frames(2);
  EXPECT_TRUE(engine::Input::touches().empty());
}

}  // namespace
