/*
 * Runs the end of a versus match, from the two score sheets to the saved rewards. show takes the
 * outcome from cup_table::Decide, saves cups and coins at once, and only then starts the animated
 * columns, so leaving early costs the player nothing. The board write reads the cups from the
 * save, which makes the order of saving and writing matter. The player's CountUp reveals the
 * buttons when it ends, and X2Coin reuses the coin amount that show left in coinEarnedAmountP1.
 */
#include "versus/endgame/EndGameUiControllerOnlineFake.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/run/Score.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "services/VelmoBridge.h"
#include "versus/leaderboard/CloudStoreManager.h"
#include "versus/leaderboard/RankType.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"
#include "versus/match/MatchClock.h"
#include "versus/match/VersusPrefs.h"
#include "versus/matchmaking/FindMatchUi.h"

namespace {

constexpr float kButtonsDelay = 0.15f;  // game seconds after the player's last row
constexpr int kEditorAdCoins = 500;     // the double-coin ad on a custom map
constexpr const char* kX2Heading = "Watch Video Reward";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void PlayEffect(const char* clip) {
  FoundationHooks::playEffect().Invoke(clip, 1.0f);
}

// The sum is made in 64 bits and clamped, so a balance of 2147483000 plus 3500 stops at 2147483647
// instead of wrapping. Negative amounts add nothing.
void AddCoins(PlayerPersistentData& store, int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(store.Coin()) + std::max(amount, 0);
  store.SetCoin(
      static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void ShowBanners(const EndGameUiControllerOnlineFake::Column& column, bool won) {
  SetShown(column.bannerWin, won);
  SetShown(column.bannerLose, !won);
  SetShown(column.bannerDraw, false);
}

// When the lookup yields no sprite, the image keeps the one it has.
void ShowAvatar(const engine::Ref<engine::Image>& image, int dollId) {
  if (engine::Image* avatar = image.get())
    if (auto sprite = FindMatchUi::AvatarFor(dollId)) avatar->sprite = std::move(sprite);
}

// Pairs each label with its target in the order the rows are handed to CountUpRows. The coin row
// shows the coins paid, which come from the match result and not from the score sheet.
std::vector<EndgameRow> Rows(const EndGameUiControllerOnlineFake::Column& c, const Score& s,
                             int coins) {
  return {{c.damage, s.damageScore},   {c.air, s.airScore},         {c.flip, s.flipScore},
          {c.bone, s.boneBreakScore},  {c.vehicle, s.vehicleScore}, {c.coin, coins},
          {c.totalScore, s.totalScore}};
}

}  // namespace

void EndGameUiControllerOnlineFake::show(const Score& scoreP1, const Score& scoreP2) {
  RunScreenDoors& doors = Seam<RunScreenDoors>::current();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  doors.HideBanner();
  ShowAvatar(p1.avatar, store ? store->LastDollID() : 0);
  ShowAvatar(p2.avatar, store ? store->BotDollID() : 0);
  Seam<CoinShopDoor>::current().ShowShopOpenButton(true);
  SetShown(tomenuButton, false);
  SetShown(x2CoinButton, false);
  buttonsShown_ = false;

  cupsBefore = store ? store->PlayerCup() : 0;
  const VelmoBridge* facade = VelmoBridge::instance();
  // Without a bridge the match counts as offline: a win then leaves the cups alone, while a loss
  // still costs them.
  const bool online = facade && facade->HasInternet();
  lastResult = cup_table::Decide(scoreP1.totalScore, scoreP2.totalScore, cupsBefore,
                                 coinExchangeRate, online);
  const cup_table::MatchResult& result = lastResult;
  coinEarnedAmountP1 = result.coinsP1;
  coinEarnedAmountP2 = result.coinsP2;

  SetShown(fxBestScore, result.won);
  PlayEffect(result.won ? "winNewRecord" : "loseBase");
  ShowBanners(p1, result.won);
  ShowBanners(p2, !result.won);
  if (engine::Slider* bar = _slider.get()) {
    // Summed as doubles so that two large totals cannot overflow. With 3000 against 1000 the bar
    // shows 0.75 from the left; with 1000 against 3000 it shows 0.75 from the right. Two zero
    // totals would divide by zero, so they show 0.5.
    const double both =
        static_cast<double>(scoreP1.totalScore) + static_cast<double>(scoreP2.totalScore);
    const double winner = static_cast<double>(result.won ? scoreP1.totalScore : scoreP2.totalScore);
    bar->SetValueWithoutNotify(both > 0.0 ? static_cast<float>(winner / both) : 0.5f);
    bar->direction = result.won ? engine::Slider::Direction::LeftToRight
                                : engine::Slider::Direction::RightToLeft;
  }
  if (result.cupsMoved) {
    SetText(p1.cup, result.cupLabelP1);
    SetText(p2.cup, result.cupLabelP2);
  }
  // A win writes the new cups; a loss writes the document only the first time, with the cups
  // from before it, and the next win carries the loss along.
  if (result.won) {
    // Saved before the board write, because CloudStoreManager::CurrentUser reads the cups from the
    // save at the moment of writing. On a loss the two steps are swapped for the same reason.
    if (store) store->SetPlayerCup(result.cupsAfter);
    WriteBoard(true, result.cupsAfter);
  } else {
    WriteBoard(false, cupsBefore);
    if (store) store->SetPlayerCup(result.cupsAfter);
  }
  // Has to follow both SetPlayerCup branches, since the rank is worked out from the saved cups.
  UpdateRanking();

  for (const Column* column : {&p1, &p2})
    for (const auto* label : {&column->coin, &column->damage, &column->air, &column->flip,
                              &column->bone, &column->vehicle, &column->totalScore})
      SetText(*label, "0");
  // Stops count-ups left from an earlier show, which would otherwise keep writing to the same
  // labels and could reveal the buttons too soon.
  StopAllCoroutines();
  // Paid in full before the count-up starts; the animation only displays the amount.
  if (store) AddCoins(*store, coinEarnedAmountP1);
  StartCoroutine(CountUp(Rows(p1, scoreP1, coinEarnedAmountP1), true));
  StartCoroutine(CountUp(Rows(p2, scoreP2, coinEarnedAmountP2), false));
  if (coinEarnedAmountP1 >= 1 && facade)
    VelmoBridge::instance()->LogEvent(
        "earn_virtual_currency",
        EventParameters{{"virtual_currency_name", "gold"}, {"value", coinEarnedAmountP1}});
}

// Decides between creating and updating by a flag in the prefs. The flag is set once a write has
// been handed to the board, without waiting for its outcome. With no board the flag stays as it
// was, so a later match still creates the document.
void EndGameUiControllerOnlineFake::WriteBoard(bool won, int /*cups*/) {
  CloudStoreManager* board = ServiceSlot<CloudStoreManager>::registered();
  const bool created = engine::PlayerPrefs::GetInt(versus_prefs::kIsNewPlayOnline, 0) != 0;
  // After a loss the board is touched only while no document has been created.
  if (!won && created) return;
  if (!board) return;
  // Every write carries name, country and cups together, so a first write that was lost is
  // made good by the next one.
  if (created)
    board->UpdateDataUser({"name", "country", "amountCup"});
  else
    board->CreateDataUser();
  engine::PlayerPrefs::SetInt(versus_prefs::kIsNewPlayOnline, 1);
}

// The rows are taken by value because the coroutine runs on after show has returned and its
// temporaries are gone. Both columns use it, but only the player's goes on to the buttons.
engine::Routine EndGameUiControllerOnlineFake::CountUp(std::vector<EndgameRow> rows, bool player) {
  // At least one a step, so every row arrives whatever timeRun the scene sets.
  co_await CountUpRows(std::move(rows), timeRun, 1.0);
  if (!player) co_return;
  co_await engine::WaitForSeconds{kButtonsDelay};
  SetShown(tomenuButton, true);
  SetShown(x2CoinButton, true);
  buttonsShown_ = true;
}

// The button is hidden before the ad is requested, so a second press cannot ask for another
// reward.
void EndGameUiControllerOnlineFake::X2Coin() {
  SetShown(x2CoinButton, false);
  // The callback runs later, so it holds a Ref and checks it before touching the screen.
  const engine::Ref<EndGameUiControllerOnlineFake> self(*this);
  Seam<RunScreenDoors>::current().ShowRewarded([self] {
    EndGameUiControllerOnlineFake* screen = self.get();
    if (!screen) return;
    PlayEffect("getReward");
    // A normal map adds twice the match's coins on top of what show already paid: 100 earned adds
    // 200 more. The doubling is done in 64 bits and capped at the int maximum.
    const int amount =
        Seam<RunScreenDoors>::current().isCustomMap()
            ? kEditorAdCoins
            : static_cast<int>(std::min<std::int64_t>(2LL * screen->coinEarnedAmountP1,
                                                      std::numeric_limits<int>::max()));
    if (PlayerPersistentData* store = PlayerPersistentData::instance()) AddCoins(*store, amount);
    if (ClaimPopUp_DataLoad* popup = screen->claimPopUpLoad.get()) {
      UIScene* panel = popup->gameObject().GetComponent<UIScene>();
      // The popup's close handler may run after the panel is gone, so it too keeps a Ref and tests
      // it.
      const engine::Ref<UIScene> target = panel;
      popup->LoadCoinBonus(engine::TextLanguage::Translate(kX2Heading), amount, [target] {
        if (target) PopUpEvent::Instance().OnExitClick(*target);
      });
      if (panel) PopUpEvent::Instance().OnOpenClick(*panel);
    }
    Seam<RunScreenDoors>::current().LogEvent("watch_get_x2_coin_endgame");
  });
}

// A running match leaves through its own toMenu; the loader is the fallback when there is none.
// The interstitial is requested either way, after the move to the menu has been asked for.
void EndGameUiControllerOnlineFake::PressedHomeBtn() {
  if (GameControllerOnlineFake* match = GameControllerOnlineFake::instance())
    match->toMenu();
  else if (LoadUIAsync* loader = LoadUIAsync::instance())
    loader->LoadMenu();
  Seam<RunScreenDoors>::current().ShowInterstitial();
}

// Refills the clock before ResetSimulate restarts the match in the same scene. The end-game count
// is stopped first so that it does not carry over into the new round.
void EndGameUiControllerOnlineFake::PressedReplayBtn() {
  if (IngameUIControllerOnlineFake* hud = IngameUIControllerOnlineFake::Instance())
    hud->clock.seconds = MatchClock::kMatchSeconds;
  GameControllerOnlineFake* match = GameControllerOnlineFake::instance();
  if (!match) return;
  match->StopCountEndGame(nullptr);
  match->ResetSimulate();
}

void EndGameUiControllerOnlineFake::UpdateRanking() {
  if (PlayerPersistentData* store = PlayerPersistentData::instance())
    store->SetPlayerRank(RankOfCups(store->PlayerCup()));
}
