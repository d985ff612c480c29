/*
 * Routes a click by the tag of the clicked object, either to the reward popup or to the level
 * list, and scales the held part while it is pressed. Clicks with other tags change nothing, yet
 * they too are reported as handled.
 */
#include "menus/achievements/Achievement_GridItemEvent.h"

#include "engine/core/GameObject.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UISceneEvent.h"
#include "menus/Recycled_MenuUIController.h"
#include "menus/achievements/Recycled_AchievementItem.h"

void Achievement_GridItemEvent::Awake() {
  if (!Instance) Instance = this;
}

bool Achievement_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                            engine::GameObject& clicked) {
  if (clicked.CompareTag("FirstItem")) {
    auto* cell = clicked.GetComponentInParent<Recycled_AchievementItem>();
    // The scene reference gives only the screen, so the loader is looked up on the same object.
    auto* popup =
        claimPopUp ? claimPopUp->gameObject().GetComponent<ClaimPopUp_DataLoad>() : nullptr;
    // State 1 is the claimable one; running and claimed cells get no sound and no popup.
    if (!cell || !popup || cell->state() != 1) return true;
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudioEffect(audio.getReward, 1.0f);
    PopUpEvent::Instance().OnOpenClick(*claimPopUp);
    popup->AchievementLoad(*cell);
  } else if (clicked.CompareTag("FirstBtnAchi")) {
    if (MissionScene) UISceneEvent::Instance().OnExitClick(*MissionScene);
    // The cards are rebuilt before their screen opens, so it shows the current ownership order.
    if (menuUIController) menuUIController->ShowLevels();
    if (InfoMap) UISceneEvent::Instance().OnOpenClick(*InfoMap);
  }
  return true;
}

void Achievement_GridItemEvent::DownAction() {
  if (holding) holding->transform().SetLocalScale(glm::vec3(popDownScale));
}

void Achievement_GridItemEvent::UpAction() {
  if (holding) holding->transform().SetLocalScale(glm::vec3(1.0f));
}
