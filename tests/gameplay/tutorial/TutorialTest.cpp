/*
 * Runs the tutorial overlay frame by frame over a small canvas built by hand. The fixture makes a
 * screen with a button and a list item, plus an overlay that stays inactive until a test hands its
 * steps to Play. The tests then tap or press the controls and watch the step queue, the layer's
 * raycast flag, the hand and the parent of the moved control. Which sequence belongs to which
 * progress is checked apart from all this, as a plain table that needs no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/lists/GridItem.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "gameplay/tutorial/Tutorial.h"
#include "tests/support/game/FoundationTest.h"

namespace {

// A list handler on its item's own object that counts its clicks.
class CountingItems : public GridItemEvent {
 public:
  int clicks = 0;

 protected:
  bool ClickAction(engine::PointerEventData&, engine::GameObject&) override {
    ++clicks;
    return true;
  }
  void UpAction() override {}
  void DownAction() override {}
};

engine::RectTransform& Rect(const char* name, engine::Transform& parent, glm::vec2 position,
                            glm::vec2 size) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// Anchors in opposite corners with a zero size delta stretch the rect over its whole parent,
// whatever size that has.
engine::RectTransform& Full(const char* name, engine::Transform& parent) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &parent);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// A canvas with a screen (its panel lays out a button and a list item) and the overlay.
class TutorialTest : public FoundationTest {
 protected:
  // Order matters for the overlay: it is switched off before Tutorial is added, so that the layer,
  // the shower box and the hand are assigned, and Play has set the sequences, by the time it
  // starts.
  TutorialTest() {
    MakeStore();
    engine::RectTransform& root = engine::RectTransform::Create("Canvas");
    root.gameObject().AddComponent<engine::Canvas>();
    canvas_ = &root.transform();
    engine::RectTransform& screen = Full("Screen", root.transform());
    screen.gameObject().AddComponent<UIScene>();
    engine::RectTransform& panel =
        Rect("Panel", screen.transform(), {100.0f, -200.0f}, {400.0f, 300.0f});
    panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    panel_ = &panel.transform();
    engine::RectTransform& button =
        Rect("Button", panel.transform(), {0.0f, 0.0f}, {160.0f, 80.0f});
    button.gameObject().AddComponent<engine::Image>();
    button.gameObject().SetTag("FirstItem");
    button_ = &button.gameObject().AddComponent<AnimatedButton>();
    engine::RectTransform& item = Rect("Item", panel.transform(), {0.0f, -100.0f}, {160.0f, 80.0f});
    item.gameObject().AddComponent<GridItem>();
    item.gameObject().SetTag("FirstItem");
    items_ = &item.gameObject().AddComponent<CountingItems>();

    engine::RectTransform& overlay = Full("Tutorial", root.transform());
    overlay.gameObject().SetActive(false);  // started by Play
    engine::RectTransform& layer = Full("Bg", overlay.transform());
    engine::RectTransform& box = Full("ShowerBox", overlay.transform());
    engine::RectTransform& hand = Rect("Hand", overlay.transform(), {0.0f, 0.0f}, {60.0f, 60.0f});
    tutorial_ = &overlay.gameObject().AddComponent<Tutorial>();
    tutorial_->bg = &layer.gameObject().AddComponent<engine::Image>();
    tutorial_->showerBox = &box.transform();
    tutorial_->indicator = &hand;
    Frames(1);
  }

  Tutorial& tutorial() const { return *tutorial_; }
  engine::RectTransform& hand() const { return *tutorial_->indicator; }
  bool Blocked() const { return tutorial_->bg->raycastTarget; }
  // Starts the overlay with `steps` as every sequence.
  void Play(std::vector<ForcedAction> steps) {
    // The number of the chosen sequence is ignored, so the same steps run whichever one the stored
    // progress picks. The function has to be in place before SetActive, which starts the overlay.
    tutorial_->sequences = [steps](Tutorial&, int) { return steps; };
    tutorial_->gameObject().SetActive(true);
    Frames(1);
  }
  // Starts the overlay on a step that never completes.
  void PlayIdle() {
    // With one step that stays in the queue, a test can call PlaceIndicator or Travel by hand
    // without a step ending in the middle of it.
    Play({[this](std::function<void()>&) { return tutorial().WaitToCallback(); }});
  }
  // Fills in just the object under the pointer, which is what tells a tap on the dimmed layer from
  // a tap on the control.
  engine::PointerEventData ClickOn(engine::GameObject& object) const {
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = &object;
    return data;
  }

  engine::Transform* canvas_ = nullptr;
  engine::Transform* panel_ = nullptr;
  AnimatedButton* button_ = nullptr;
  CountingItems* items_ = nullptr;
  Tutorial* tutorial_ = nullptr;
};

// Sequence 0 means none. With HaventSeenCustomFace, one run gives 2, two and four runs give 0, and
// five or nine give 5. Zero runs give 1 even when the state is Done, while negative counts give 0,
// so a test for "no runs yet" must not be widened to "below one".
TEST(TutorialChoice, FinishedRunsAndStoredProgressChooseTheSequence) {
  using S = TutorialState;
  const struct {
    int runs;
    TutorialState state;
    int sequence;
  } cases[] = {
      {0, S::NotComeThrough, 1},
      {0, S::Done, 1},
      {1, S::HaventSeenCustomFace, 2},
      {2, S::NotComeThrough, 3},
      {7, S::NotComeThrough, 3},
      {2, S::JustTakeATicket, 4},
      {2, S::HaventSeenCustomFace, 0},
      {4, S::HaventSeenCustomFace, 0},
      {5, S::HaventSeenCustomFace, 5},
      {9, S::HaventSeenCustomFace, 5},
      {5, S::Done, 0},
      {-1, S::NotComeThrough, 0},
      {-3, S::HaventSeenCustomFace, 0},
  };
  // All rows share this one check, so the message has to name the row that failed.
  for (const auto& c : cases)
    EXPECT_EQ(Tutorial::ChooseSequence(c.runs, c.state), c.sequence)
        << c.runs << " runs, state " << static_cast<int>(c.state);
}

TEST_F(TutorialTest, TheHandPointsAtEachEdgeAndBouncesTowardsIt) {
  PlayIdle();
  const float range = tutorial().indicatorAnimRange;
  // The hand is anchored to the middle of the edge opposite to its direction and starts two ranges
  // outside it. With a range of 10, Up starts at (0, -20) from the bottom edge, below the button
  // and pointing up at it. The sideways cases turn the hand by 90 degrees, and the sign of the y
  // scale tells the two directions of an axis apart.
  const struct {
    Direction dir;
    glm::vec2 anchor;
    glm::vec2 start;
    float rotation;
    float scaleSign;
  } cases[] = {
      {Direction::Up, {0.5f, 0.0f}, {0.0f, -2.0f * range}, 0.0f, -1.0f},
      {Direction::Down, {0.5f, 1.0f}, {0.0f, 2.0f * range}, 0.0f, 1.0f},
      {Direction::Left, {1.0f, 0.5f}, {2.0f * range, 0.0f}, 90.0f, -1.0f},
      {Direction::Right, {0.0f, 0.5f}, {-2.0f * range, 0.0f}, 90.0f, 1.0f},
  };
  for (const auto& c : cases) {
    tutorial().PlaceIndicator(c.dir, &button_->gameObject());
    hand().gameObject().SetActive(true);
    EXPECT_EQ(hand().transform().parent(), &button_->transform());
    EXPECT_EQ(hand().anchorMin(), c.anchor);
    EXPECT_EQ(hand().anchorMax(), c.anchor);
    EXPECT_EQ(hand().anchoredPosition(), c.start);
    EXPECT_NEAR(hand().transform().localEulerAngles().z, c.rotation, 0.01f);
    // The product is positive when both signs agree, so this checks the flip and leaves the size
    // of the hand open.
    EXPECT_GT(hand().transform().localScale().y * c.scaleSign, 0.0f);
    // Half the bounce later it is between one and two ranges off the edge.
    Frames(std::max(1, static_cast<int>(tutorial().indicatorAnimDur * 30.0f)));
    const float off = glm::length(hand().anchoredPosition());
    // The margin of one unit proves that the hand has really left its start. With a range of 10
    // the distance must lie between 9.99 and 19.
    EXPECT_LT(off, 2.0f * range - 1.0f);
    EXPECT_GT(off, range - 0.01f);
  }
}

// Travel changes the parent but must keep the world position, so the checks compare position().
// The anchored position is relative to the parent and is compared only once the button is back in
// its panel.
TEST_F(TutorialTest, TravelKeepsTheControlOnScreenAndBringsItBack) {
  PlayIdle();
  engine::Transform& moved = button_->transform();
  const auto* rect = button_->gameObject().GetComponent<engine::RectTransform>();
  const glm::vec3 onScreen = moved.position();
  const glm::vec2 inPanel = rect->anchoredPosition();
  Tutorial::Travel(&button_->gameObject(), tutorial().showerBox.get());
  EXPECT_EQ(moved.parent(), tutorial().showerBox.get());
  EXPECT_NEAR(glm::length(moved.position() - onScreen), 0.0f, 0.01f);
  // A group left on would lay out the remaining item afresh and close the gap that the button
  // left.
  EXPECT_FALSE(panel_->gameObject().GetComponent<engine::VerticalLayoutGroup>()->enabled());

  // Back in its list, whose layout puts it where it was.
  Tutorial::Travel(&button_->gameObject(), panel_);
  EXPECT_EQ(moved.parent(), panel_);
  // The button has to be first again before the layout is switched on, or it could be placed after
  // the item instead of above it. The frame that follows gives the layout its chance to run.
  moved.SetSiblingIndex(0);
  panel_->gameObject().GetComponent<engine::VerticalLayoutGroup>()->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(glm::length(rect->anchoredPosition() - inPanel), 0.0f, 0.01f);
  EXPECT_NEAR(glm::length(moved.position() - onScreen), 0.0f, 0.01f);

  // Without a screen above it the control is lifted onto the canvas root.
  engine::RectTransform& loose = Rect("Loose", *canvas_, {30.0f, 40.0f}, {50.0f, 50.0f});
  const glm::vec3 looseAt = loose.transform().position();
  Tutorial::Travel(&loose.gameObject(), tutorial().showerBox.get());
  EXPECT_EQ(loose.transform().parent(), tutorial().showerBox.get());
  EXPECT_NEAR(glm::length(loose.transform().position() - looseAt), 0.0f, 0.01f);
  Tutorial::Travel(nullptr, panel_);  // nothing to move
}

// Follows one step from waiting to its end. The step factory gets `begin` by reference and stores
// a callback there, which is to run once the button can be used. The idle second step keeps the
// queue from running empty, so that what is seen after the click comes from the first step's end.
TEST_F(TutorialTest, AButtonStepWaitsForItsButtonBlocksAndCompletesOnItsClick) {
  button_->gameObject().SetActive(false);
  int begun = 0;
  Play({[this, &begun](std::function<void()>& begin) {
          begin = [&begun] { ++begun; };
          return tutorial().WaitToClickAnAnimatedButton(Direction::Down, button_, 0);
        },
        [this](std::function<void()>&) { return tutorial().WaitToCallback(); }});
  Frames(5);
  EXPECT_EQ(begun, 0) << "an inactive button keeps the step waiting";
  // A running step stays in the queue until it completes, so both entries are still there.
  EXPECT_EQ(tutorial().tutorialQueue.size(), 2u);

  button_->gameObject().SetActive(true);
  Frames(2);
  // Two frames have passed since the button came on, yet the callback has run just once.
  EXPECT_EQ(begun, 1);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(button_->transform().parent(), tutorial().showerBox.get());
  EXPECT_TRUE(hand().gameObject().activeSelf());

  // A tap on the dimmed layer does nothing.
  engine::PointerEventData onLayer = ClickOn(tutorial().bg->gameObject());
  tutorial().OnPointerClick(onLayer);
  Frames(2);
  EXPECT_FALSE(tutorial().nextActionSignal);
  EXPECT_EQ(tutorial().tutorialQueue.size(), 2u);

  button_->Press();
  // The signal, the freed layer and the hidden hand are checked before another frame runs, so
  // Press itself has to bring them about. Taking the step off the queue is left to the following
  // frames.
  EXPECT_TRUE(tutorial().nextActionSignal);
  EXPECT_FALSE(Blocked()) << "the screen is free in the frame of the click";
  EXPECT_FALSE(hand().gameObject().activeSelf());
  Frames(2);
  EXPECT_EQ(tutorial().tutorialQueue.size(), 1u);
  EXPECT_FALSE(button_->gameObject().activeSelf()) << "the shower box is emptied";

  // The step's listener went with it: a later click completes nothing.
  button_->gameObject().SetActive(true);
  button_->Press();
  EXPECT_FALSE(tutorial().nextActionSignal);
}

// The overlay takes the taps here and passes them to the handler, which stays disabled for the
// length of the step. Were both to hear the tap, it would count twice.
TEST_F(TutorialTest, AListStepForwardsTheOverlaysTapsAndSwitchesTheHandlerBackOn) {
  Play({[this](std::function<void()>&) {
          return tutorial().WaitToClickAGridItem(Direction::Left, items_);
        },
        [this](std::function<void()>&) { return tutorial().WaitToCallback(); }});
  Frames(2);
  EXPECT_EQ(tutorial().committer.get(), items_);
  EXPECT_FALSE(items_->enabled()) << "the item sits on the handler: it hears only the overlay";
  EXPECT_TRUE(Blocked());

  engine::PointerEventData tap = ClickOn(items_->gameObject());
  // Down comes before click, as in a real tap.
  tutorial().OnPointerDown(tap);
  tutorial().OnPointerClick(tap);
  EXPECT_EQ(items_->clicks, 1);
  EXPECT_TRUE(tutorial().nextActionSignal);
  EXPECT_FALSE(Blocked());
  Frames(2);
  EXPECT_EQ(tutorial().tutorialQueue.size(), 1u);
  EXPECT_TRUE(items_->enabled());
}

// Two finished runs with HaventSeenCustomFace choose sequence 0. The function set by Play would
// return a step for 0 as well, so the empty queue shows that the step is never queued. The
// progress is stored before Play because the choice is made when the overlay starts.
TEST_F(TutorialTest, WithoutASequenceTheOverlayGoesAway) {
  PlayerPersistentData::instance()->SetCountFinishLevel(2);
  PlayerPersistentData::instance()->SetTutorialState(TutorialState::HaventSeenCustomFace);
  Play({[this](std::function<void()>&) { return tutorial().DontNeedToWait(); }});
  EXPECT_FALSE(tutorial().gameObject().activeSelf());
  EXPECT_EQ(tutorial().tutorialQueue.size(), 0u);
}

TEST_F(TutorialTest, StepsThatNeedNoWaitRunThroughAndTheEmptyQueueFreesTheLayer) {
  Play({[this](std::function<void()>&) { return tutorial().DontNeedToWait(); },
        [this](std::function<void()>&) {
          return tutorial().WaitToScreenDetector(&button_->gameObject());
        }});
  // Raised by hand, so that the later check shows the flag being cleared and not merely never set.
  tutorial().bg->raycastTarget = true;
  Frames(4);
  EXPECT_TRUE(tutorial().tutorialQueue.empty());
  EXPECT_FALSE(Blocked());
  // A sequence that has run out leaves the overlay active, unlike having no sequence at all.
  EXPECT_TRUE(tutorial().gameObject().activeSelf());
}

}  // namespace
