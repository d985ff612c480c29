#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class AnimatedButton;

// A full screen or a popup: a panel with elements that slide in from a home position
// (wiped) and elements that pop up one after another (popped). UISceneEvent and PopUpEvent
// open and close it; every animation runs on real time, so screens work in a paused run.
class UIScene : public engine::Component {
 public:
  // Set on the panel object.
  bool isPopUp = false;
  engine::Ref<engine::Image> bgMask;  // a popup's dimming background, optional
  engine::Ref<AnimatedButton> backButton;
  std::vector<engine::Ref<engine::RectTransform>> wipedList;
  std::vector<glm::vec2> wipedPosList;  // each wiped element's home (off-screen) position
  std::vector<engine::Ref<engine::Transform>> poppedList;
  float popStepTime = 0.25f;  // seconds between two popped elements
  // Raised after a popup has closed (not for full screens).
  engine::Event<> closedEvent;

  // The resting state: wiped elements at home, popped elements at scale 0, the panel
  // inactive, a popup's root at scale 0.
  void OnStart();
  // Deactivates the panel and raises closedEvent.
  void OnClosed();
  // Makes the mask a child of the panel again.
  void MaskBack();

  // Slides the wiped elements to (0, 0) in `wipeDuration` and pops popped element i to
  // scale 1 in `popDuration`, starting after popStepTime × i + wipeDuration (out-back).
  void PlayIn(float wipeDuration, float popDuration);
  // Ends every popped element's tweens (jumping to their ends when `complete`) and puts it
  // at scale 0.
  void HidePopped(bool complete);
  // The home position of wiped element `index` ((0, 0) when the list has none for it).
  glm::vec2 wipedHome(std::size_t index) const;
};
