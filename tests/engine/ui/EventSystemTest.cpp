/*
 * Drives the event system with scripted pointer gestures and checks which objects receive which
 * events, and in what order. A test builds targets on the fixture's canvas, hangs recorders or
 * small handler components on them, and plays steps through the fixture's pointer. The events are
 * raised while frames run, so a step has no effect on the log until a frame follows it. Recorders
 * made through the fixture append to one shared log, which is why a single comparison covers both
 * who was called and the order between objects.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/render/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Log = std::vector<std::string>;
using ui_test::ClickRecorder;
using ui_test::EventRecorder;
using ui_test::HoverRecorder;

// One step of a gesture, in canvas units from the centre; each step is one frame.
struct Press {
  glm::vec2 at;
};
struct Move {
  glm::vec2 to;
};
// Carries no position: the touch is lifted wherever the last press or move left it.
struct Release {};
using Step = std::variant<Press, Move, Release>;

class EventSystemTest : public ui_test::UiTest {
 protected:
  // Runs a frame after each step, so that the event system meets the press, the moves and the
  // release as separate states. A variant holds one alternative at a time, so exactly one of the
  // three branches acts per step.
  void Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (const auto* p = std::get_if<Press>(&step)) pointer_->Press(Screen(p->at));
      if (const auto* m = std::get_if<Move>(&step)) pointer_->MoveTo(Screen(m->to));
      if (std::holds_alternative<Release>(step)) pointer_->Release();
      Frames(1);
    }
  }
  // Adds a recorder of type R to the object and points it at got_, the log shared by the recorders
  // made here. The log is not emptied by this call; a test that plays several gestures clears it
  // in between.
  template <class R>
  R& Record(engine::RectTransform& r) {
    auto& recorder = r.gameObject().AddComponent<R>();
    recorder.log = &got_;
    return recorder;
  }
  Log got_;
};

// With targets 300 wide, A spans x from -400 to -100 and B from 100 to 400, so they never overlap.
// kOutside is 700 above the centre, far beyond their top edge at 150.
const glm::vec2 kA{-250, 0}, kB{250, 0}, kOutside{0, 700};

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameHandler) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Log expected;
  };
  // The click is decided at the release: leaving A on the way does not lose it if the pointer is
  // back over A by then, even 5 units from where it went down. The up goes to the object that took
  // the press, wherever the release happens, so B logs nothing in the second case. A press that
  // began on nothing gives A no events when it slides in.
  const std::vector<Case> cases = {
      {"tap", {Press{kA}, Release{}}, {"A:down", "A:up", "A:click"}},
      {"press A, release on B", {Press{kA}, Move{kB}, Release{}}, {"A:down", "A:up"}},
      {"press A, release outside", {Press{kA}, Move{kOutside}, Release{}}, {"A:down", "A:up"}},
      {"out and back in",
       {Press{kA}, Move{kOutside}, Move{kA + glm::vec2(5, 0)}, Release{}},
       {"A:down", "A:up", "A:click"}},
      {"press outside, release on A", {Press{kOutside}, Move{kA}, Release{}}, {}},
  };
  Record<ClickRecorder>(Target("A", kA, {300, 300}));
  Record<ClickRecorder>(Target("B", kB, {300, 300}));
  for (const Case& c : cases) {
    // The recorders stay on their objects for all the cases, so the log must be emptied before
    // each one.
    got_.clear();
    Play(c.steps);
    EXPECT_EQ(got_, c.expected) << c.name;
  }
}

// The frame's walk lays the canvas out without listing what it shows; a press lists it then,
// and finds a target where the layout has just put it.
TEST_F(EventSystemTest, APressFindsATargetWhereThisFramesLayoutPutIt) {
  engine::RectTransform& panel = Box("panel", {0, 0}, {200, 200});
  // Pinned to the panel's top right corner with no offset, its centre is at (100, 100) while the
  // panel is 200 wide, and it covers 50 to 150 on both axes.
  engine::RectTransform& corner = Target("corner", {0, 0}, {100, 100}, &panel);
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({0, 0});
  Record<ClickRecorder>(corner);
  Frames(1);
  // No frame runs between this and the tap, so the press arrives in the same frame as the new
  // layout. At 600 wide the panel's corner is at (300, 300), and the target covers 250 to 350.
  panel.SetSizeDelta({600, 600});  // the corner moves out by 200 in the next walk
  Tap({100, 100});
  EXPECT_TRUE(got_.empty()) << "where it was";
  Tap({300, 300});
  EXPECT_EQ(got_, (Log{"corner:down", "corner:up", "corner:click"}));
}

TEST_F(EventSystemTest, DraggingOutLeavesWithoutAClick) {
  Record<EventRecorder>(Target("A", kA, {300, 300}));
  // The one move outside yields three events in a single frame: the exit, the start of the drag
  // and its first movement. At the release the up comes before the end of the drag, and no click
  // follows.
  Play({Press{kA}, Move{kOutside}, Release{}});
  EXPECT_EQ(got_,
            (Log{"A:enter", "A:down", "A:exit", "A:begindrag", "A:drag", "A:up", "A:enddrag"}));
}

TEST_F(EventSystemTest, ExitMeansLeavingTheObjectNotEnteringAChild) {
  // The parent spans x from -300 to 300 and the child from 50 to 250, so x = -150 is over the
  // parent alone and x = 150 is over both.
  engine::RectTransform& parent = Target("P", {0, 0}, {600, 600});
  Record<HoverRecorder>(parent);
  Record<HoverRecorder>(Target("C", {150, 0}, {200, 200}, &parent));
  // Going from the parent into the child logs no P:exit, and coming back logs no second P:enter,
  // because the pointer has been inside the parent's hierarchy all along. The parent's exit waits
  // for the move outside.
  Play({Press{{-150, 0}}, Move{{150, 0}}, Move{{-150, 0}}, Move{kOutside}, Release{}});
  EXPECT_EQ(got_, (Log{"P:enter", "C:enter", "C:exit", "P:exit"}));
  // A lifted touch leaves what it hovered.
  got_.clear();
  Play({Press{{150, 0}}, Release{}});
  EXPECT_EQ(got_, (Log{"P:enter", "C:enter", "C:exit", "P:exit"}));
}

TEST_F(EventSystemTest, EventsGoToTheFirstAncestorThatHandlesThem) {
  // The icon covers x from -250 to -150 inside the cell, and the button covers 50 to 350, so the
  // presses at -200 and 200 land on different branches under the list.
  engine::RectTransform& list = Target("List", {0, 0}, {900, 900});
  Record<EventRecorder>(list);  // takes drags
  engine::RectTransform& cell = Target("Cell", {-200, 0}, {300, 300}, &list);
  engine::RectTransform& icon = Target("Icon", {0, 0}, {100, 100}, &cell);  // no handler of its own
  Record<ClickRecorder>(Target("Button", {200, 0}, {300, 300}, &list));

  struct Case {
    const char* name;
    std::vector<Step> steps;
    Log expected;
  };
  // Each kind of event looks for its own handler. In the second case the button takes the down
  // while the list still hears the enter and exit. In the third the button has the press and the
  // list takes the drag, so the button gets its up between the list's begindrag and drag; the list
  // gets no up, as it never had the down.
  const std::vector<Case> cases = {
      {"a tap on a child without handlers goes to the list",
       {Press{{-200, 0}}, Release{}},
       {"List:enter", "List:down", "List:up", "List:click", "List:exit"}},
      {"a child with its own handler takes the tap",
       {Press{{200, 0}}, Release{}},
       {"List:enter", "Button:down", "Button:up", "Button:click", "List:exit"}},
      {"a drag taken by the list releases the child's press: no click",
       {Press{{200, 0}}, Move{{200, 100}}, Release{}},
       {"List:enter", "Button:down", "List:begindrag", "Button:up", "List:drag", "List:enddrag",
        "List:exit"}},
  };
  for (const Case& c : cases) {
    got_.clear();
    Play(c.steps);
    EXPECT_EQ(got_, c.expected) << c.name;
  }
  auto* recorder = list.gameObject().GetComponent<EventRecorder>();
  got_.clear();
  // The press lands on the icon, but the list two levels up handles the click. The event therefore
  // has to carry the object that was hit separately from the one that handles it.
  Play({Press{{-200, 0}}, Release{}});
  // The click tells which object was under the pointer.
  EXPECT_EQ(recorder->lastClickHit.get(), &icon.gameObject());
}

TEST_F(EventSystemTest, AtMostOneDragEventPerFrameWithTheWholeMovement) {
  engine::RectTransform& a = Target("A", kA, {300, 300});
  // Counts the calls and sums their deltas, so that one call with the full movement can be told
  // from several partial ones and from one that lost the earlier moves.
  struct DragSum : engine::Component, engine::IDragHandler {
    int drags = 0;
    glm::vec2 moved{0.0f};
    void OnDrag(engine::PointerEventData& e) override {
      ++drags;
      moved += e.delta;
    }
  };
  auto& sum = a.gameObject().AddComponent<DragSum>();
  pointer_->Press(Screen(kA));
  Frames(1);
  // Three positions are set before the next frame runs. They are absolute, so the whole movement
  // is 60 units and not 20 + 40 + 60.
  for (float x : {20.0f, 40.0f, 60.0f}) pointer_->MoveTo(Screen(kA + glm::vec2(x, 0)));
  Frames(1);
  EXPECT_EQ(sum.drags, 1);
  EXPECT_NEAR(sum.moved.x, 30.0f, 1e-3f);  // 60 canvas units at scale 0.5
  Frames(3);                               // no movement, no drag
  EXPECT_EQ(sum.drags, 1);
  pointer_->Release();
  Frames(1);
}

TEST_F(EventSystemTest, TheTopmostTargetWins) {
  // Under spans x from -200 to 200, Over from -100 to 300, and Passive from -150 to -50. That
  // makes x = -130 a point over Passive and Under but left of Over.
  Record<ClickRecorder>(Target("Under", {0, 0}, {400, 400}));
  Record<ClickRecorder>(Target("Over", {100, 0}, {400, 400}));  // a later sibling draws on top
  engine::RectTransform& passive = Target("Passive", {-100, 0}, {100, 100});
  passive.gameObject().GetComponent<engine::Image>()->raycastTarget = false;

  // A second root canvas with a higher order, made later, is above; a nested canvas that
  // overrides sorting to a low order goes below everything.
  engine::RectTransform& top = engine::RectTransform::Create("Top");
  top.gameObject().AddComponent<engine::Canvas>().sortingOrder = 5;
  // On the 540 x 960 screen the scaler gives 0.5 with its default settings, the same scale as the
  // fixture's canvas, so sizes and tap positions mean the same on both.
  top.gameObject().AddComponent<engine::CanvasScaler>();
  Record<ClickRecorder>(Target("TopCell", {0, 300}, {200, 200}, &top));
  engine::RectTransform& low = Target("Low", {0, -300}, {200, 200});
  auto& lowCanvas = low.gameObject().AddComponent<engine::Canvas>();
  lowCanvas.overrideSorting = true;
  lowCanvas.sortingOrder = -1;
  Record<ClickRecorder>(low);
  Record<ClickRecorder>(Target("Cover", {0, -300}, {200, 200}));

  // The tap at -130 passes through Passive, which lies on top but takes no hits, and reaches
  // Under. At (0, -300) Low and Cover fill the same square, and Cover gets the tap.
  const std::vector<std::pair<glm::vec2, std::string>> taps = {{{150, 0}, "Over"},
                                                               {{-180, 0}, "Under"},
                                                               {{-130, 0}, "Under"},
                                                               {{0, 300}, "TopCell"},
                                                               {{0, -300}, "Cover"}};
  for (const auto& [at, who] : taps) {
    got_.clear();
    Tap(at);
    EXPECT_EQ(got_, (Log{who + ":down", who + ":up", who + ":click"})) << who;
  }
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatThePointerReaches) {
  Record<ClickRecorder>(Target("Back", {0, 0}, {1000, 1000}));
  engine::RectTransform& panel = Box("Panel", {0, 0}, {600, 600});
  auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
  auto& button =
      Target("Button", {0, 0}, {300, 300}, &panel).gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  // The button reports through its own event rather than the log, so the cases compare a click
  // count beside the recorded events.
  button.onClick.Subscribe([&] { ++clicks; });
  engine::RectTransform& clip = Box("Clip", {0, 300}, {200, 200});
  clip.gameObject().AddComponent<engine::RectMask2D>();
  // The mask shows x from -100 to 100 and y from 200 to 400. Wide itself runs from -300 to 300, so
  // at (50, 300) it is hit, while at (250, 300) its own rectangle contains the point but the mask
  // cuts it off and Back gets the tap.
  Record<ClickRecorder>(Target("Wide", {0, 0}, {600, 100}, &clip));

  struct Case {
    const char* name;
    bool blocks, interactable;
    glm::vec2 at;
    Log expected;
    int clicks;
  };
  // The two flags differ in where the tap ends up. Without blocking, the tap falls through to
  // Back; without interaction, the button still stops it, so neither the button's click nor
  // anything on Back happens.
  const Case cases[] = {
      {"open group", true, true, {0, 0}, {}, 1},
      {"a group that does not block lets the pointer through",
       false,
       true,
       {0, 0},
       {"Back:down", "Back:up", "Back:click"},
       0},
      {"a group that is not interactable still blocks", true, false, {0, 0}, {}, 0},
      {"inside the mask", true, true, {50, 300}, {"Wide:down", "Wide:up", "Wide:click"}, 0},
      {"the clipped part of a target is not hit",
       true,
       true,
       {250, 300},
       {"Back:down", "Back:up", "Back:click"},
       0},
  };
  for (const Case& c : cases) {
    group.blocksRaycasts = c.blocks;
    group.interactable = c.interactable;
    got_.clear();
    clicks = 0;
    Tap(c.at);
    EXPECT_EQ(got_, c.expected) << c.name;
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(EventSystemTest, AModalLayerSwallowsEveryPointerThatMissesItsOwnTargets) {
  Record<ClickRecorder>(Target("A", kA, {300, 300}));
  // The layer brings an image of its own as backdrop. Close is added as its child and remains
  // reachable while everything beneath the layer is cut off.
  engine::RectTransform& modal = engine::ModalLayer::Create("Ad");
  Record<ClickRecorder>(Target("Close", {300, 600}, {150, 150}, &modal));
  // Even a backdrop that takes no hits does not let the pointer through.
  modal.gameObject().GetComponentInChildren<engine::Image>()->raycastTarget = false;
  Tap(kA);
  // No target lies here, so this covers a pointer that hits nothing at all as well as the one
  // above that would hit A.
  Tap(kOutside);
  EXPECT_TRUE(got_.empty());
  Tap({300, 600});
  EXPECT_EQ(got_, (Log{"Close:down", "Close:up", "Close:click"}));
  got_.clear();
  // An inactive layer no longer holds pointers back, so the same tap on A that was swallowed
  // before now gives a full click.
  modal.gameObject().SetActive(false);
  Tap(kA);
  EXPECT_EQ(got_, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, TheMouseActsAsATouchThroughInput) {
  engine::EventSystem::current().SetPointerSource(nullptr);  // back to Input
  Record<ClickRecorder>(Target("A", kA, {300, 300}));
  // Button 0 is fed straight into Input, with a frame between down and up, so that the press is
  // seen before the release as it is in Play.
  engine::Input::MouseButtonDown(0, Screen(kA));
  Frames(1);
  engine::Input::MouseButtonUp(0, Screen(kA));
  Frames(2);
  EXPECT_EQ(got_, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, AHandlerMayCancelEveryPointer) {
  engine::RectTransform& a = Target("A", kA, {300, 300});
  // Cancels from inside the dispatch of the down event, while the event system is still working on
  // that very pointer.
  struct Cancels : engine::Component, engine::IPointerDownHandler {
    void OnPointerDown(engine::PointerEventData&) override {
      engine::EventSystem::current().CancelAll();
    }
  };
  auto& cancels = a.gameObject().AddComponent<Cancels>();
  Record<EventRecorder>(a);
  // The press ends at once, without a click; the release that follows finds no pointer.
  Play({Press{kA}, Release{}});
  // The recorder on the same object still gets its down. Cancelling then closes what was open with
  // an up and an exit, so a handler that pairs down with up, or enter with exit, stays balanced.
  EXPECT_EQ(got_, (Log{"A:enter", "A:down", "A:up", "A:exit"}));
  EXPECT_FALSE(engine::EventSystem::current().IsPointerOverGameObject());
  // A disabled component takes no events, so the same gesture now runs through to the click.
  cancels.SetEnabled(false);
  got_.clear();
  Play({Press{kA}, Release{}});
  EXPECT_EQ(got_, (Log{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventSystemTest, RaycastsBetweenFramesSeeOnlyLiveTargets) {
  // A target that goes when it is clicked, after the frame's targets were listed.
  struct ClosesOnClick : engine::Component, engine::IPointerClickHandler {
    void OnPointerClick(engine::PointerEventData&) override {
      engine::Object::Destroy(&gameObject());
    }
  };
  Target("A", kA, {300, 300}).gameObject().AddComponent<ClosesOnClick>();
  Target("B", kB, {300, 300});
  engine::EventSystem& events = engine::EventSystem::current();
  // Lays the targets out first; the raycast on the next line is made between frames and relies on
  // those places.
  Frames(1);
  EXPECT_EQ(events.RaycastObject(Screen(kA))->name(), "A");
  Tap(kA);  // gone at the end of the frame of the release
  // The destroyed object must not be returned from the targets listed earlier. B is checked next,
  // so a raycast that merely finds nothing any more would fail.
  EXPECT_EQ(events.RaycastObject(Screen(kA)), nullptr);
  EXPECT_EQ(events.RaycastObject(Screen(kB))->name(), "B");
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsContainedAndTheOthersStillRun) {
  engine::RectTransform& a = Target("A", kA, {300, 300});
  struct Throws : engine::Component, engine::IPointerClickHandler {
    void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  // Both components sit on the same object and handle the same click. The exception must stop
  // neither the recorder's call nor the frame, and its message has to reach the log.
  a.gameObject().AddComponent<Throws>();
  Record<ClickRecorder>(a);
  Tap(kA);
  EXPECT_EQ(got_, (Log{"A:down", "A:up", "A:click"}));
  EXPECT_TRUE(log_.Contains("boom"));
}

}  // namespace
