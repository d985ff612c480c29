#pragma once

class UIScene;

// Opens and closes screens: full screens (UISceneEvent) and popups (PopUpEvent).
class UIFlowEvent {
 public:
  virtual ~UIFlowEvent() = default;
  virtual void OnOpenClick(UIScene& scene) = 0;
  virtual void OnExitClick(UIScene& scene) = 0;
};
