/*
 * Turns the versus controller's state changes and score events into what the HUD shows. Start
 * keeps the controller, subscribes to it and catches up with a state already reached; from then on
 * OnGameStateChange switches the panels, the power bar and the shop button, and POSTGAME leads to
 * ShowEndgame. The clock works the other way round: when it runs out, it asks the controller to
 * end the match. The camera buttons act directly on the camera's target.
 */
#include "versus/match/IngameUIControllerOnlineFake.h"

#include "engine/ui/Image.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/lists/KitItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "versus/endgame/EndGameUiControllerOnlineFake.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameCameraOnlineFake.h"
#include "versus/matchmaking/FindMatchUi.h"

namespace {

engine::Ref<IngameUIControllerOnlineFake> gInstance;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

Recycled_PowerBar& ShowBar(Recycled_PowerBar& bar) {
  bar.gameObject().SetActive(true);
  return bar;
}

// An id without an icon leaves the picture the image already had.
void ShowAvatar(const engine::Ref<engine::Image>& image, int dollId) {
  if (engine::Image* avatar = image.get())
    if (auto sprite = FindMatchUi::AvatarFor(dollId)) avatar->sprite = std::move(sprite);
}

}  // namespace

IngameUIControllerOnlineFake* IngameUIControllerOnlineFake::Instance() {
  return gInstance.get();
}

void IngameUIControllerOnlineFake::Awake() {
  // The first HUD keeps the slot, but one already marked for destruction gives way, so a HUD that
  // wakes while the old one is being torn down can still be found.
  if (!gInstance || gInstance->gameObject().pendingDestroy()) gInstance = this;
}

void IngameUIControllerOnlineFake::Start() {
  // Kept for OnDestroy, which has to unsubscribe from the same controller these handlers were
  // added to; asking instance() again at that point could give another one or null.
  match_ = GameControllerOnlineFake::instance();
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (GameControllerOnlineFake* match = match_.get()) {
    match->OnStateChange().Subscribe(*this, [this](GAMESTATE s) { OnGameStateChange(s); });
    match->scoreP1.OnScoreChange.Subscribe(*this, [this](std::int64_t t) { ShowScoreP1(t); });
    match->scoreP2.OnScoreChange.Subscribe(*this, [this](std::int64_t t) { ShowScoreP2(t); });
    // The controller may have set up its match before this start.
    if (match->State() != GAMESTATE::JUST_LOADED) OnGameStateChange(match->State());
  }
  // Names and avatars are written once, here; without a store the HUD keeps whatever the scene
  // holds.
  if (store) {
    name2 = store->BotDollName();
    if (TextLabel* label = nameP2.get()) label->SetText(name2);
    if (TextLabel* label = nameP1.get()) label->SetText(store->Name());
    ShowAvatar(AvatarP1, store->LastDollID());
    ShowAvatar(AvatarP2, store->BotDollID());
  }
  RunHooks::refreshTrialLabel().Invoke();
  Seam<CoinShopDoor>::current().ShowShopOpenButton(false);
}

void IngameUIControllerOnlineFake::OnDestroy() {
  if (GameControllerOnlineFake* match = match_.get()) {
    match->OnStateChange().UnsubscribeAll(*this);
    match->scoreP1.OnScoreChange.UnsubscribeAll(*this);
    match->scoreP2.OnScoreChange.UnsubscribeAll(*this);
  }
}

// Parts are switched one by one, so whatever a case doesn't name stays as the previous state left
// it: PREGAME_PROPS, for example, leaves the kit grid alone.
void IngameUIControllerOnlineFake::OnGameStateChange(GAMESTATE state) {
  Recycled_PowerBar* bar = pBar.get();
  switch (state) {
    case GAMESTATE::PREGAME_READY:
      SetShown(simulating, true);
      SetShown(kitGrid, true);
      ShowKitStock();
      SetShown(groupBottomSimulating, false);
      if (bar) ShowBar(*bar).prepare();
      // Clears the totals of an earlier round, since a replay keeps the scene and its labels.
      ShowScoreP1(0);
      ShowScoreP2(0);
      Seam<CoinShopDoor>::current().ShowShopOpenButton(false);
      break;
    case GAMESTATE::PREGAME_PROPS:
      SetShown(simulating, true);
      SetShown(groupBottomSimulating, false);
      if (bar) ShowBar(*bar).propsplacing();
      break;
    case GAMESTATE::SIMULATING:
      SetShown(simulating, false);
      SetShown(kitGrid, false);
      // The kit is spent at launch, not when it is picked. A kit must be in use and its id must be
      // known; 0 counts as an id, so only negative ones are refused.
      if (const GameControllerOnlineFake* match = match_.get();
          match && match->currentKit() && match->player.lastKitID >= 0)
        KitItem::ConsumeItem(ItemKey(SHOP_TYPE::KIT, match->player.lastKitID));
      SetShown(groupBottomSimulating, true);
      if (bar) ShowBar(*bar).simulating();
      break;
    case GAMESTATE::POSTGAME:
      SetShown(simulating, false);
      Seam<CoinShopDoor>::current().ShowShopOpenButton(true);
      SetShown(TimeCountDownImg, false);
      // Stop comes first so that no later tick overwrites the zero. Stop itself leaves the label
      // alone, so it would otherwise keep its last time, for example "00:37" when both dolls came
      // to rest early.
      clock.Stop();
      if (TextLabel* label = clock.label.get()) label->SetText(MatchClock::Format(0));
      ShowEndgame(true);
      break;
    case GAMESTATE::PAUSE:
      SetShown(simulating, false);
      break;
    case GAMESTATE::JUST_LOADED:
      break;
  }
}

void IngameUIControllerOnlineFake::ShowKitStock() const {
  if (const engine::GameObject* grid = kitGrid.get())
    for (KitItem* cell : grid->GetComponentsInChildren<KitItem>(true)) cell->SetInfo();
}

void IngameUIControllerOnlineFake::ShowScoreP1(std::int64_t total) {
  if (TextLabel* label = lbScoreP1.get()) label->SetText(std::to_string(total));
}

void IngameUIControllerOnlineFake::ShowScoreP2(std::int64_t total) {
  if (TextLabel* label = lbScoreP2.get()) label->SetText(std::to_string(total));
}

void IngameUIControllerOnlineFake::StartMatchClock() {
  SetShown(TimeCountDownImg, true);
  clock.Start();
}

// A match already in POSTGAME is left alone, so a clock that runs out late can't end it a second
// time with another reason.
void IngameUIControllerOnlineFake::ClockRanOut() {
  GameControllerOnlineFake* match = GameControllerOnlineFake::instance();
  if (match && match->State() != GAMESTATE::POSTGAME) match->endGame(MatchEnd::Clock);
}

// The panel opens even when the controller is gone; only the filling needs it. The running totals
// are rewritten from the same score sheets the end screen gets, so the two agree.
void IngameUIControllerOnlineFake::ShowEndgame(bool isPopUp) {
  if (UIScene* panel = endgame.get()) {
    if (isPopUp)
      PopUpEvent::Instance().OnOpenClick(*panel);
    else
      UISceneEvent::Instance().SceneOn(*panel);
  }
  const GameControllerOnlineFake* match = match_.get();
  if (!match) return;
  if (EndGameUiControllerOnlineFake* screen = endgameController.get())
    screen->show(match->scoreP1, match->scoreP2);
  ShowScoreP1(match->scoreP1.totalScore);
  ShowScoreP2(match->scoreP2.totalScore);
}

void IngameUIControllerOnlineFake::PressedChangeCamera() {
  IngameCameraOnlineFake* camera = IngameCameraOnlineFake::Instance();
  if (!camera) return;
  // The target is flipped before the face is chosen, so the button shows camP1 while the player's
  // doll is followed and camP2 while the bot's is.
  camera->ChangeTarget();
  if (engine::Image* button = btnCam.get()) button->sprite = camera->target == 0 ? camP1 : camP2;
}

// The camera's next physics step reads the new target and glides over from where it stands, as its
// smoothing state is kept.
void IngameUIControllerOnlineFake::PressYourCamera() {
  if (IngameCameraOnlineFake* camera = IngameCameraOnlineFake::Instance()) camera->target = 0;
}

void IngameUIControllerOnlineFake::PressOpponentCamera() {
  if (IngameCameraOnlineFake* camera = IngameCameraOnlineFake::Instance()) camera->target = 1;
}

void IngameUIControllerOnlineFake::HideBanner() {
  Seam<RunScreenDoors>::current().HideBanner();
}
