/*
 * Works through a queue of tutorial steps in a coroutine, one step at a time. A step function
 * either returns null and is asked again at the end of a later frame, or sets up its control and
 * returns a target; then its begin action runs and the coroutine waits for nextActionSignal.
 * Clicks, run-end callbacks and steps that need no waiting all finish through that one flag. What
 * a step attaches is undone through stepEnd_, which runs when the step ends, before another
 * control step attaches and when the overlay is destroyed.
 */
#include "gameplay/tutorial/Tutorial.h"

#include <cmath>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/lists/GridItem.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"

namespace {

constexpr int kScreenSearchDepth = 10;  // parents looked at for the control's screen
constexpr int kBounceLoops = 9999;
constexpr int kNoFinishTag = 2;  // a kit step that completes only before the second run

// The control's screen: the nearest ancestor holding a UIScene within the search depth, else
// the canvas root.
engine::Transform* ScreenOf(engine::Transform& target) {
  engine::Transform* at = target.parent();
  for (int i = 0; at && i < kScreenSearchDepth; ++i, at = at->parent())
    if (at->gameObject().GetComponent<UIScene>()) return at;
  return &target.root();
}

}  // namespace

// The stored state counts only from two finished runs on, and the tests go in order: 6 runs with
// NotComeThrough give 3, not 5. With HaventSeenCustomFace, 3 runs give 0 and 5 runs give 5.
int Tutorial::ChooseSequence(int finishedRuns, TutorialState state) {
  if (finishedRuns == 0) return 1;
  if (finishedRuns == 1) return 2;
  if (finishedRuns < 2) return 0;
  if (state == TutorialState::NotComeThrough) return 3;
  if (state == TutorialState::JustTakeATicket) return 4;
  if (finishedRuns >= 5 && state != TutorialState::Done) return 5;
  return 0;
}

bool Tutorial::SequenceDue() {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  return player && engine::FindObjectOfType<Tutorial>() &&
         ChooseSequence(player->CountFinishLevel(), player->TutorialState()) != 0;
}

void Tutorial::Start() {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  const int sequence =
      player ? ChooseSequence(player->CountFinishLevel(), player->TutorialState()) : 0;
  std::vector<ForcedAction> steps;
  if (sequence != 0 && sequences) steps = sequences(*this, sequence);
  // No player data, no due sequence and no builder all end here as an empty list.
  if (steps.empty()) {
    gameObject().SetActive(false);
    return;
  }
  tutorialQueue.assign(steps.begin(), steps.end());
  Unblock();
  StartCoroutine(RunningTutorialScreen());
}

void Tutorial::OnDestroy() {
  EndStep();
}

void Tutorial::OnPointerClick(engine::PointerEventData& eventData) {
  // The callback holds a Ref, since the overlay may be gone by the time the target calls it.
  if (GridItemEvent* target = committer.get())
    target->OnPointerClick(eventData, [self = engine::Ref<Tutorial>(this)] {
      if (Tutorial* live = self.get()) live->CompleteStep();
    });
}

void Tutorial::OnPointerDown(engine::PointerEventData& eventData) {
  if (GridItemEvent* target = committer.get()) target->OnPointerDown(eventData);
}

void Tutorial::OnPointerExit(engine::PointerEventData& eventData) {
  if (GridItemEvent* target = committer.get()) target->OnPointerExit(eventData);
}

void Tutorial::SetLayer(bool blocking) {
  if (engine::Image* layer = bg.get()) {
    layer->raycastTarget = blocking;
    layer->color = blocking ? state1 : state2;
  }
}

void Tutorial::Block() {
  SetLayer(true);
  if (engine::RectTransform* hand = indicator.get()) hand->gameObject().SetActive(true);
}

void Tutorial::Unblock() {
  SetLayer(false);
  if (engine::RectTransform* hand = indicator.get()) hand->gameObject().SetActive(false);
}

void Tutorial::Signal() {
  if (nextActionSignal)
    ++carriedSignals_;
  else
    nextActionSignal = true;
}

// Only raises the flag and frees the screen; the step leaves the queue later, in WaitAction.
void Tutorial::CompleteStep() {
  Signal();
  Unblock();
}

engine::GameObject* Tutorial::NextAction(std::function<void()>& begin) {
  if (tutorialQueue.empty()) return nullptr;
  // A copy, so the function object stays alive while it runs. The step itself stays at the front,
  // which lets a null result be asked again.
  const ForcedAction step = tutorialQueue.front();
  return step(begin);
}

engine::Routine Tutorial::RunningTutorialScreen() {
  while (!tutorialQueue.empty()) {
    co_await engine::WaitForEndOfFrame{};
    std::function<void()> begin;
    if (!NextAction(begin)) continue;
    if (begin) begin();
    co_await WaitAction();
  }
  if (engine::Image* layer = bg.get()) layer->raycastTarget = false;
}

engine::Routine Tutorial::WaitAction() {
  while (!nextActionSignal) co_await engine::NextFrame{};
  // Cleared before the next step is asked, or that step would end on this signal.
  nextActionSignal = false;
  EndStep();
  if (!tutorialQueue.empty()) tutorialQueue.pop_front();
  // Hides the lifted control together with the hand under it; a later Travel out of the box shows
  // it again.
  if (engine::Transform* box = showerBox.get())
    for (int i = 0; i < box->childCount(); ++i) box->GetChild(i)->gameObject().SetActive(false);
  if (engine::Image* layer = bg.get()) layer->color = state2;
}

void Tutorial::EndStep() {
  // Emptied before the call, so an undo runs at most once.
  if (auto end = std::exchange(stepEnd_, {})) end();
}

void Tutorial::Travel(engine::GameObject* target, engine::Transform* newParent) {
  if (!target) return;
  engine::Transform& moved = target->transform();
  // With its layout group off, the old parent does not rearrange the remaining children around the
  // gap.
  if (engine::Transform* parent = moved.parent())
    if (auto* grid = parent->gameObject().GetComponent<engine::LayoutGroup>())
      grid->SetEnabled(false);
  // The stop under the screen turns the place into screen coordinates: a button that reads (120,
  // -40) there is written as (120, -40) under newParent.
  moved.SetParent(ScreenOf(moved), true);
  auto* rect = target->GetComponent<engine::RectTransform>();
  const glm::vec2 position = rect ? rect->anchoredPosition() : glm::vec2(0.0f);
  const glm::vec2 size = rect ? rect->sizeDelta() : glm::vec2(0.0f);
  moved.SetParent(newParent, true);
  if (rect) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
  }
  moved.SetLocalScale(glm::vec3(1.0f));
  target->SetActive(true);
}

engine::GameObject* Tutorial::FindFirstItem(engine::GameObject* root) {
  if (!root) return nullptr;
  if (root->CompareTag("FirstItem")) return root;
  for (const auto& child : root->children())
    if (child->CompareTag("FirstItem")) return child.get();
  engine::Log::Info("Tag the target to FirstItem!");
  return nullptr;
}

// With the default range, Up puts the hand 30 * 2 = 60 units below the bottom edge and bounces it
// to 30 and back. Down mirrors this above the top edge, Left sits off the right edge and Right off
// the left one.
void Tutorial::PlaceIndicator(Direction dir, engine::GameObject* root) {
  engine::RectTransform* hand = indicator.get();
  if (!hand || !root) return;
  engine::GameObject* item = FindFirstItem(root);
  // An untagged target still gets the hand, at its own edge.
  hand->transform().SetParent(&(item ? item : root)->transform(), false);
  const glm::vec3 scale = hand->transform().localScale();
  // Drops the flip that an earlier Up or Left placement left in the scale.
  const float h = std::abs(scale.y);
  const float twoRanges = indicatorAnimRange * 2.0f;
  glm::vec2 offset(0.0f);
  if (dir == Direction::Up || dir == Direction::Down) {
    const float b = dir == Direction::Up ? -1.0f : 1.0f;
    hand->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    hand->transform().SetLocalScale({scale.x, h * b, 1.0f});
    const glm::vec2 anchor(0.5f, dir == Direction::Up ? 0.0f : 1.0f);
    hand->SetAnchors(anchor, anchor);
    offset = {0.0f, b * twoRanges};
  } else {
    const float b = dir == Direction::Left ? -1.0f : 1.0f;
    hand->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    hand->transform().SetLocalScale({scale.x, h * b, 1.0f});
    const glm::vec2 anchor(dir == Direction::Left ? 1.0f : 0.0f, 0.5f);
    hand->SetAnchors(anchor, anchor);
    offset = {-b * twoRanges, 0.0f};
  }
  hand->SetAnchoredPosition(offset);
  // An earlier bounce would go on pulling the hand towards its old end point.
  engine::Tween::Kill(engine::Ref<engine::Object>(hand));
  engine::DOAnchorPos(*hand, offset * 0.5f, indicatorAnimDur)
      .SetUpdate(engine::UpdateClock::Real)
      .SetLoops(kBounceLoops, engine::LoopType::Yoyo);
}

// The hand is a child of the control or of its tagged item, so it would stay with the control
// until this takes it off.
void Tutorial::ParkIndicator() {
  if (engine::RectTransform* hand = indicator.get()) {
    engine::Tween::Kill(engine::Ref<engine::Object>(hand));
    hand->transform().SetParent(&transform(), false);
    hand->gameObject().SetActive(false);
  }
}

engine::GameObject* Tutorial::WaitToClickAnAnimatedButton(Direction handDirection,
                                                          AnimatedButton* target, int idTut) {
  if (!target || !target->gameObject().activeInHierarchy()) return nullptr;
  // Runs the earlier undo before stepEnd_ is overwritten, which would lose it.
  EndStep();
  const engine::Ref<AnimatedButton> button(target);
  const engine::SubscriptionId listener = target->onClick().Subscribe(*this, [this, idTut] {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // With this tag a click counts only while fewer than two runs are finished; otherwise it
    // neither signals nor unblocks.
    if (idTut == kNoFinishTag && player && player->CountFinishLevel() >= 2) return;
    CompleteStep();
  });
  stepEnd_ = [button, listener] {
    if (AnimatedButton* live = button.get()) live->onClick().Unsubscribe(listener);
  };
  Block();
  Travel(&target->gameObject(), showerBox.get());
  PlaceIndicator(handDirection, &target->gameObject());
  if (engine::RectTransform* hand = indicator.get()) hand->gameObject().SetActive(true);
  return &target->gameObject();
}

engine::GameObject* Tutorial::WaitToClickAGridItem(Direction handDirection,
                                                   GridItemEvent* gridItemEvent) {
  if (!gridItemEvent || !gridItemEvent->isActiveAndEnabled()) return nullptr;
  auto* item = gridItemEvent->gameObject().GetComponentInChildren<GridItem>(true);
  // Without an item to lift the screen is not blocked; the step is asked again.
  if (!item) return nullptr;
  engine::GameObject* target = &item->gameObject();
  // Stays set after the step ends, until a prize action of the sequences clears it.
  committer = gridItemEvent;
  EndStep();
  // When item and handler share an object, the lift takes the handler along. It is off during the
  // step so that taps go through committer, where the click carries the callback that ends the
  // step.
  if (target == &gridItemEvent->gameObject()) {
    gridItemEvent->SetEnabled(false);
    stepEnd_ = [handler = engine::Ref<GridItemEvent>(gridItemEvent)] {
      if (GridItemEvent* live = handler.get()) live->SetEnabled(true);
    };
  }
  Block();
  engine::Log::Info("tutorial target: {}", target->name());
  Travel(target, showerBox.get());
  PlaceIndicator(handDirection, target);
  return target;
}

engine::GameObject* Tutorial::WaitToScreenDetector(engine::GameObject* detector) {
  if (!detector || !detector->activeInHierarchy()) return nullptr;
  nextActionSignal = true;
  return detector;
}

// Returns null until a signal is there, so the step's begin runs only after the callback. Two
// Signal calls in a row leave the flag set and one carried: the first callback step uses the flag,
// the next turns the carried one (1 to 0) back into the flag.
engine::GameObject* Tutorial::WaitToCallback() {
  if (!nextActionSignal && carriedSignals_ > 0) {
    --carriedSignals_;
    nextActionSignal = true;
  }
  return nextActionSignal ? &gameObject() : nullptr;
}

// The flag is set in advance, so WaitAction ends this step right after its begin.
engine::GameObject* Tutorial::DontNeedToWait() {
  nextActionSignal = true;
  return &gameObject();
}
