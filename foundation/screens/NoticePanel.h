#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/wiring/Singleton.h"

// One-line toasts that fade in, stay a second and fade out (all in real time, so they work
// in a paused run), and the pane that asks the player to connect to the internet. It also
// tells the player when progress stops being saved.
class NoticePanel : public Singleton<NoticePanel> {
 public:
  static constexpr float kFade = 0.25f;  // seconds of each fade
  static constexpr float kStay = 1.0f;   // seconds fully shown

  // Set on the scene object.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> noticeTxt;
  engine::Ref<engine::GameObject> Pane;

  // Subscribes the registered panel to the preferences store's saving-stopped notice.
  void Awake() override;
  void Start() override;

  // Shows `notice` (translated when the language pack has it). A new toast replaces the
  // text and the fades of the one before, so it always shows its full second.
  void Show(const std::string& notice);
  // Shows the connection pane after 1 s of game time.
  void OpenPane();
  void ClosePane();
};
