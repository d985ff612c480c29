#pragma once

#include <array>
#include <bitset>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// A strip that grows as it is scrolled: each further step of 65 units in either direction
// adds a button from its three templates (in turn: 0, 2, 1 on the positive side, at the
// front; 2, 0, 1 on the negative side, at the back), once per step, for 1000 steps a side.
class ScrollRectSnap : public engine::Component {
 public:
  static constexpr float kStep = 65.0f;  // canvas units of scrolling per button
  static constexpr int kSteps = 1000;    // steps a side that can add a button

  // Set on the scene.
  engine::Ref<engine::RectTransform> ContentRect;  // the scrolled row
  std::array<engine::Prefab, 3> ListBtn;

  bool dragging = false;
  float posXContent = 0.0f;
  int k = 0;

  void Start() override;
  void StartDragging() { dragging = true; }
  void EndDragging() { dragging = false; }
  // The strip rule: once the row rests away from its origin, adds the button of its step.
  void Update() override;
  // Adds the button of step `step` on the side the row lies, unless it has one.
  void CreateNewBtn(int step);

 private:
  std::array<int, 3> positiveOrder_{};
  std::array<int, 3> negativeOrder_{};
  std::bitset<kSteps> existPos_;
  std::bitset<kSteps> existNeg_;
};
