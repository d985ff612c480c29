#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/TutorialState.h"
#include "foundation/wiring/Singleton.h"

class AnimatedButton;
class GridItemEvent;
class UIScene;

// Where the pointer hand points.
enum class Direction : int { Up = 0, Left = 1, Down = 2, Right = 3 };

// One step: returns the object it waits for (null: not ready, asked again next frame) and
// hands back, through `begin`, an action run once when the step begins.
using ForcedAction = std::function<engine::GameObject*(std::function<void()>& begin)>;

// The tutorial overlay: a dimmed layer, a bouncing hand and one control lifted above the layer
// at a time. When it starts it chooses a sequence from the finished runs and the stored
// progress, queues its steps and runs them one after another. Sits on an object above the
// layer and the shower box, so taps on either reach its forwarding.
class Tutorial : public Singleton<Tutorial>,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerExitHandler {
 public:
  Tutorial() { canDestroyOnLoad = true; }

  engine::Ref<engine::RectTransform> indicator;  // the pointer hand (its sprite points down)
  engine::Ref<engine::Transform> showerBox;      // holds the lifted control above `bg`
  engine::Ref<engine::Image> bg;                 // the full-screen dimmed layer
  engine::Color state1{0.0f, 0.0f, 0.0f, 0.6f};  // the layer while blocked
  engine::Color state2{0.0f, 0.0f, 0.0f, 0.0f};  // the layer while free
  engine::Ref<UIScene> dailyReward;
  float indicatorAnimRange = 30.0f;  // canvas units
  float indicatorAnimDur = 0.4f;     // real seconds
  engine::Ref<AnimatedButton> playButton;
  std::deque<ForcedAction> tutorialQueue;
  engine::Ref<GridItemEvent> committer;  // receives the forwarded taps, or null
  bool nextActionSignal = false;

  // The steps of sequence 1 to 5 (set by the scene).
  std::function<std::vector<ForcedAction>(Tutorial&, int sequence)> sequences;

  // 1 to 5, or 0 for none.
  static int ChooseSequence(int finishedRuns, TutorialState state);
  // An overlay stands in the loaded scenes and the stored progress gives it a sequence.
  static bool SequenceDue();

  void Start() override;
  void OnDestroy() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  void Block();
  void Unblock();
  // Sets the signal from a callback (a click, the run's end). One that comes while the signal
  // is still set (two ends in one frame) is kept for the next step that waits for a callback.
  void Signal();
  // The front step's target (null with an empty queue or a step not ready) and its begin.
  engine::GameObject* NextAction(std::function<void()>& begin);
  // Puts `target` under `newParent` at the place and size it has within its screen.
  static void Travel(engine::GameObject* target, engine::Transform* newParent);
  // The hand under FindFirstItem(root), two ranges off its edge, bouncing towards it.
  void PlaceIndicator(Direction dir, engine::GameObject* root);
  // `root` tagged "FirstItem", else its first direct child with the tag, else null.
  static engine::GameObject* FindFirstItem(engine::GameObject* root);

  // Step operations.
  engine::GameObject* WaitToClickAnAnimatedButton(Direction handDirection, AnimatedButton* target,
                                                  int idTut);
  engine::GameObject* WaitToClickAGridItem(Direction handDirection, GridItemEvent* gridItemEvent);
  engine::GameObject* WaitToScreenDetector(engine::GameObject* detector);
  engine::GameObject* WaitToCallback();
  engine::GameObject* DontNeedToWait();

  // Hides the hand back under the tutorial (the sequences do it when a control goes back).
  void ParkIndicator();

 private:
  engine::Routine RunningTutorialScreen();
  engine::Routine WaitAction();
  void CompleteStep();
  void SetLayer(bool blocking);
  void EndStep();

  // Undoes what the current step attached (a button listener, a switched-off handler).
  std::function<void()> stepEnd_;
  int carriedSignals_ = 0;
};
