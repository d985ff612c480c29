#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/screens/IngameUIScene.h"
#include "foundation/wiring/Singleton.h"
#include "foundation/screens/UIFlowEvent.h"

class UIScene;

// Opens and closes popups: the panel scales in (out-back) and then plays its wiped and
// popped elements; closing scales it out (in-back) and then raises its closed event. Popups
// do not count as full screens. Everything runs on real time.
class PopUpEvent : public Singleton<PopUpEvent>, public UIFlowEvent {
 public:
  // Set on the scene object.
  float popUpDuration = 0.3f;  // the panel's scale-in and scale-out
  float wipeDuraton = 0.3f;
  float popDuration = 0.3f;
  engine::Ref<engine::GameObject> Inventory;  // the inventory screen

  void OnOpenClick(UIScene& scene) override;
  // Opens that entry of UISceneManager::Instance()'s screens (none: logged).
  void OnOpenClick(Ingame_UIScene index);
  void OnExitClick(UIScene& scene) override;
  // Closes the popup; 0.15 s (game time) later, with the inventory shown, the try-on doll
  // shows again.
  void OnExitClickInventory(UIScene& scene);

  void PopUp_On(UIScene& scene);
  void PopUp_Off(UIScene& scene);

  // What scales: child 1 when the panel has exactly two children and a mask (the root then
  // stays at scale 1 so the mask covers the screen), else the root.
  static engine::Transform& AnimatedPart(UIScene& scene);
};
