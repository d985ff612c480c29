/*
 * Runs the opponent search as one coroutine: Search ticks the clock, ShowFound presents a drawn
 * opponent, and a countdown then closes the popup unless the player acts. Init opens the popup,
 * picks the level and starts the search; the buttons end it through StopSearch. PressedAccept puts
 * the level into GameData and loads the versus scene, while the opponent has already gone into the
 * player store, where the versus HUD reads it. Waits and tweens run on real time, so a changed
 * game time scale doesn't affect them.
 */
#include "versus/matchmaking/FindMatchUi.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "versus/match/MatchClock.h"
#include "versus/match/VersusPrefs.h"
#include "versus/matchmaking/PvpUI.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetScale(const engine::Ref<T>& part, float scale) {
  if (T* t = part.get()) t->transform().SetLocalScale(glm::vec3(scale));
}

template <class T>
engine::Tweener ScaleTo(T& part, float scale, float duration, engine::Ease ease) {
  return engine::DOScale(part.transform(), scale, duration)
      .SetEase(ease)
      .SetUpdate(engine::UpdateClock::Real);
}

}  // namespace

std::shared_ptr<engine::Sprite> FindMatchUi::AvatarFor(int dollId) {
  const FindMatchUi* self = ServiceSlot<FindMatchUi>::registered();
  // With 10 icons, ids 0 to 9 have one. Any other id, or no registered component, gives null, and
  // the callers here then keep the picture they have.
  if (!self || dollId < 0 || dollId >= static_cast<int>(self->AvatarIcons.size())) return nullptr;
  return self->AvatarIcons[static_cast<std::size_t>(dollId)];
}

FindMatchUi::Opponent FindMatchUi::DrawOpponent(const std::vector<std::string>& names) {
  // These values stand when there is nothing to draw from: doll 0 without a catalogue pool, this
  // name without a list.
  Opponent opponent{0, "DollBot"};
  const GameData* data = GameData::instance();
  const int dolls = data ? static_cast<int>(data->dollPoolPrefab.size()) : 0;
  if (dolls > 0)
    opponent.dollId =
        data->dollPoolPrefab[static_cast<std::size_t>(engine::Random::Range(0, dolls))].id;
  if (!names.empty())
    opponent.name =
        names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  if (PlayerPersistentData* store = PlayerPersistentData::instance()) {
    store->SetBotDollID(opponent.dollId);
    store->SetBotDollName(opponent.name);
  }
  return opponent;
}

// Matches the loop in Search: a time of 4.0 gives 4 ticks and 7.2 gives 8, because second 7 is
// still below it.
int FindMatchUi::CountedSeconds(float searchTime) {
  return static_cast<int>(std::ceil(searchTime));
}

void FindMatchUi::Start() {
  SetShown(root, false);
}

void FindMatchUi::Init() {
  SetShown(root, true);
  SetScale(popup, 0.0f);
  Reset();
  SetShown(vfx_Find, true);
  // The level is fixed before the opponent is known; with an empty list the one from an earlier
  // search stays.
  if (const GameData* data = GameData::instance(); data && !data->levelList.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(data->levelList.size()));
    level = data->levelList[static_cast<std::size_t>(pick)];
  }
  PressedFindBtn();
}

// Puts the found popup back to its hidden start, with the avatars and the waiting effect at scale
// 0 so that their tweens grow from nothing. The root isn't touched: Init has just shown it, and
// Close hides it after its own animation.
void FindMatchUi::Reset() {
  SetShown(BG, false);
  if (engine::RectTransform* p = popup.get()) p->gameObject().SetActive(false);
  SetScale(avatarObj, 0.0f);
  SetScale(VFX_Wait, 0.0f);
  SetShown(AcceptBtn, false);
  SetShown(RejectBtn, false);
  if (TextLabel* timer = Timer.get()) timer->SetText(MatchClock::Format(0));
  if (engine::Image* filler = fillerReverse.get()) filler->SetFillAmount(1.0f);
}

void FindMatchUi::PressedFindBtn() {
  StartSearch(engine::Random::Range(kSearchMin, kSearchMax));
}

void FindMatchUi::StartSearch(float searchTime) {
  // Two searches at once would write to the same clock and filler, so the old one ends first.
  StopSearch();
  if (engine::PlayerPrefs::GetInt(versus_prefs::kIsFirstRanking, 0) == 0)
    engine::PlayerPrefs::SetInt(versus_prefs::kIsFirstRanking, 1);
  searching_ = true;
  search_ = StartCoroutine(Search(searchTime, kAcceptSeconds));
}

void FindMatchUi::StopSearch() {
  StopCoroutine(search_);
  search_ = {};
  searching_ = false;
}

engine::Routine FindMatchUi::Search(float searchTime, float acceptTime) {
  for (int s = 0; searchTime > static_cast<float>(s); ++s) {
    if (TextLabel* timer = Timer.get()) timer->SetText(MatchClock::Format(s));
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
  ShowFound();
  // Lets the opening finish before the filler drains: the avatars take 0.3 s and the waiting
  // effect another 0.2 s, 0.5 s in all. The buttons are already shown meanwhile.
  co_await engine::WaitForSecondsRealtime{0.6f};
  // The countdown follows the real time that passed, however long the frames take.
  const float start = engine::Time::unscaledTime();
  for (float e = 0.0f; e < acceptTime; e = engine::Time::unscaledTime() - start) {
    // After 5 of 20 seconds the filler stands at 0.75.
    if (engine::Image* filler = fillerReverse.get()) filler->SetFillAmount(1.0f - e / acceptTime);
    co_await engine::WaitForSecondsRealtime{0.02f};
  }
  if (engine::Image* filler = fillerReverse.get()) filler->SetFillAmount(0.0f);
  // Hide calls StopSearch, so the handle is emptied first; otherwise this routine would stop
  // itself before the popup is closed.
  searching_ = false;
  search_ = {};
  Hide();
}

void FindMatchUi::ShowFound() {
  SetShown(BG, true);
  if (engine::RectTransform* p = popup.get()) {
    p->gameObject().SetActive(true);
    p->transform().SetLocalScale(glm::vec3(0.0f));
    ScaleTo(*p, 1.0f, 0.3f, engine::Ease::OutBack);
  }
  SetShown(vfx_Find, false);
  SetShown(AcceptBtn, true);
  SetShown(RejectBtn, true);
  const Opponent opponent = DrawOpponent(nameRD);
  const int opponentId = opponent.dollId;
  const std::string& name = opponent.name;
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Without a store the player appears as doll 0 under the name "player".
  if (engine::Image* avatar = Avatar1.get())
    if (auto sprite = AvatarFor(store ? store->LastDollID() : 0)) avatar->sprite = sprite;
  if (engine::Image* avatar = Avatar2.get())
    if (auto sprite = AvatarFor(opponentId)) avatar->sprite = sprite;
  if (TextLabel* label = NameP1.get()) label->SetText(store ? store->Name() : "player");
  if (TextLabel* label = NameP2.get()) label->SetText(name);
  if (engine::RectTransform* avatars = avatarObj.get()) {
    // Captured as a Ref because the tween completes later, when the menu and its objects may
    // already be gone.
    const engine::Ref<engine::RectTransform> wait = VFX_Wait;
    ScaleTo(*avatars, 1.0f, 0.3f, engine::Ease::InOutQuint).OnComplete([wait] {
      if (engine::RectTransform* w = wait.get()) ScaleTo(*w, 1.0f, 0.2f, engine::Ease::OutBack);
    });
  }
}

void FindMatchUi::Close(float duration) {
  engine::RectTransform* p = popup.get();
  // With no popup to shrink there is no tween to wait for, so the root is hidden at once.
  if (!p) {
    SetShown(root, false);
    return;
  }
  // The menu can rewire root while the tween runs; the copy makes sure the object hidden at the
  // end is the one this close began with.
  const engine::Ref<engine::GameObject> whole = root;
  // Callers run Reset first, which switches the popup off; it has to be active again for the
  // shrinking to show.
  p->gameObject().SetActive(true);
  ScaleTo(*p, 0.0f, duration, engine::Ease::InBack).OnComplete([whole] {
    if (engine::GameObject* object = whole.get()) object->SetActive(false);
  });
}

void FindMatchUi::PressedAccept() {
  // Ends the accept countdown before loading, so it can't reach its end and call Hide after the
  // player has accepted.
  StopSearch();
  Reset();
  Close(0.4f);
  // The level is handed over before the load is requested; if none was ever picked, levelPrefab
  // keeps its value.
  if (GameData* data = GameData::instance(); data && level) data->levelPrefab = *level;
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadGameplayOnlineFake();
}

void FindMatchUi::HideRaycastPrevent() {
  // Looked up by tag only when the reference is empty, then kept for later calls.
  if (!raycastPrevent)
    if (engine::GameObject* found = engine::GameObject::FindWithTag("raycastPrevent"))
      raycastPrevent = found;
  SetShown(raycastPrevent, false);
}

void FindMatchUi::Hide() {
  HideRaycastPrevent();
  StopSearch();
  Reset();
  Close(0.3f);
}

void FindMatchUi::PressedCancelBtn() {
  // Does nothing once the search has ended by itself, was stopped or never began.
  if (!searching_) return;
  StopSearch();
  HideRaycastPrevent();
}

// Unlike Hide, this leaves the popup and the root as they are and only ends the search and its
// effect.
void FindMatchUi::PressedCancelFind() {
  StopSearch();
  SetShown(vfx_Find, false);
  HideRaycastPrevent();
}

// Leaves the whole versus entry: the search stops first, then the map info closes, the map chooser
// is enabled again and PvpUI exits. A missing object skips just its own step.
void FindMatchUi::PressedHome() {
  StopSearch();
  if (UIScene* info = MapInforScene.get()) UISceneEvent::Instance().OnExitClick(*info);
  SetShown(vfx_Find, false);
  if (GridItemEvent* chooser = ChooseMapEvent.get()) chooser->SetEnabled(true);
  if (PvpUI* entry = ServiceSlot<PvpUI>::registered()) entry->Exit();
}
