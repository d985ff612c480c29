#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/wiring/Singleton.h"

namespace engine {
class InputField;
}  // namespace engine
class UIScene;

// The versus entry panel: a versus button, a ranking button and a back button that slide in
// and out, and the popup that asks for the player's name before the first match.
class PvpUI : public Singleton<PvpUI> {
 public:
  engine::Ref<UIScene> EnterNamePopUp;
  engine::Ref<engine::InputField> NameInput;
  engine::Ref<engine::GameObject> ConfName;
  engine::Ref<engine::RectTransform> pvp, ranking, backBtn;
  engine::Ref<UIScene> MapInformationScene;
  engine::Ref<engine::GameObject> BG;
  engine::Ref<engine::GameObject> panel;  // the whole panel

  void Init();
  void Exit();
  // Stores the typed name when the name rule takes it and closes the popup; otherwise the
  // popup stays open and the field pulses once. Returns whether the name was taken.
  bool PressConfirmName();
  void PressedPvPView();
  void PressedRankingView();
};
