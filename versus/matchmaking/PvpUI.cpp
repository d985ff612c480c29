/*
 * Slides the versus entry panel in and out and answers its name, versus and ranking buttons. Init
 * and Exit move the same three parts between two sets of anchors, each slide lasting
 * TimeConfig::SlideTime(). While the first-play preference is 0, Init and PressedPvPView both open
 * the name popup, which PressConfirmName closes once player_name_rule::Accept takes the text.
 * Unset references are skipped.
 */
#include "versus/matchmaking/PvpUI.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTweens.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "menus/doors/RankingDoor.h"
#include "versus/match/VersusPrefs.h"
#include "versus/matchmaking/PlayerNameRule.h"
#include "versus/matchmaking/TimeConfig.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::Tweener Slide(engine::RectTransform& part, glm::vec2 to, engine::Ease ease) {
  return engine::DOAnchorPos(part, to, TimeConfig::SlideTime())
      .SetEase(ease)
      .SetUpdate(engine::UpdateClock::Real);
}

// An unset preference reads as 0, so a new player counts as not having played yet.
bool FirstMatchAhead() {
  return engine::PlayerPrefs::GetInt(versus_prefs::kFirstPlayOnline, 0) == 0;
}

}  // namespace

void PvpUI::Init() {
  if (FirstMatchAhead())
    if (UIScene* popup = EnterNamePopUp.get()) PopUpEvent::Instance().OnOpenClick(*popup);
  SetShown(BG, true);
  SetShown(panel, true);
  if (engine::RectTransform* p = pvp.get()) Slide(*p, {600.0f, 80.0f}, engine::Ease::InOutCubic);
  if (engine::RectTransform* r = ranking.get())
    Slide(*r, {-600.0f, 80.0f}, engine::Ease::InOutCubic);
  if (engine::RectTransform* b = backBtn.get())
    Slide(*b, {50.0f, -50.0f}, engine::Ease::InOutCubic);
}

void PvpUI::Exit() {
  SetShown(BG, false);
  if (engine::RectTransform* b = backBtn.get())
    Slide(*b, {-1000.0f, -50.0f}, engine::Ease::OutBack);
  if (engine::RectTransform* p = pvp.get()) Slide(*p, {2500.0f, 80.0f}, engine::Ease::OutBack);
  // The ranking slide's end hides the whole panel, so the parts stay visible while they leave;
  // without that part there is no callback and the panel is hidden at once.
  if (engine::RectTransform* r = ranking.get()) {
    // The callback holds its own handle instead of this object, and checks it again when the slide
    // ends.
    const engine::Ref<engine::GameObject> whole = panel;
    Slide(*r, {-2500.0f, 80.0f}, engine::Ease::OutBack).OnComplete([whole] {
      if (engine::GameObject* object = whole.get()) object->SetActive(false);
    });
  } else {
    SetShown(panel, false);
  }
}

bool PvpUI::PressConfirmName() {
  engine::InputField* field = NameInput.get();
  // A missing field counts as empty text, which the rule refuses, so the result is false with no
  // pulse.
  const auto name = player_name_rule::Accept(field ? field->text() : std::string());
  if (!name) {
    if (field) {
      engine::Transform& t = field->transform();
      // Grows to 1.3 in 0.15 s, then the callback shrinks it back to 1.0 in another 0.15 s.
      engine::DOScale(t, 1.3f, 0.15f)
          .SetEase(engine::Ease::OutBack)
          .SetUpdate(engine::UpdateClock::Real)
          .OnComplete([target = engine::Ref<engine::InputField>(field)] {
            if (engine::InputField* f = target.get())
              engine::DOScale(f->transform(), 1.0f, 0.15f)
                  .SetEase(engine::Ease::OutBack)
                  .SetUpdate(engine::UpdateClock::Real);
          });
    }
    return false;
  }
  // Stores the cleaned name, not the raw text: " Ann " is saved as "Ann".
  if (PlayerPersistentData* store = PlayerPersistentData::instance()) store->SetName(*name);
  if (UIScene* popup = EnterNamePopUp.get()) PopUpEvent::Instance().OnExitClick(*popup);
  return true;
}

void PvpUI::PressedPvPView() {
  if (FirstMatchAhead())
    if (UIScene* popup = EnterNamePopUp.get()) PopUpEvent::Instance().OnOpenClick(*popup);
  if (UIScene* info = MapInformationScene.get()) PopUpEvent::Instance().OnOpenClick(*info);
  Seam<RunScreenDoors>::current().ShowInterstitial();
}

void PvpUI::PressedRankingView() {
  Seam<RankingDoor>::current().OpenRanking();
}
