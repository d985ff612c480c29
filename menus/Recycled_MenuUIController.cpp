/*
 * Runs the main menu: settles notices, opens screens and gates the online features. Awake claims
 * the singleton, fetches the stores and applies what the saved progress calls for; Start fills the
 * visible parts and carries out requests left in the catalogue by a run; Update keeps the rank
 * prize mark current. Button handlers open and close screens through shared screen and popup
 * events, and reach the shop, versus and ranking features through Seam doors. PlayerPrefs flags
 * and the player store carry state from one menu load to the next.
 */
#include "menus/Recycled_MenuUIController.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "engine/ui/UiTweens.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/screens/UISceneManager.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/Seam.h"
#include "menus/doors/RankingDoor.h"
#include "menus/doors/VersusDoor.h"
#include "services/VelmoBridge.h"

namespace {

constexpr float kMenuMusicVolume = 0.3f;
constexpr int kCupsPerTier = 100;
constexpr float kNameWiden = 300.0f;    // canvas units the versus name label grows by
constexpr float kNameWidenTime = 2.0f;  // seconds of real time
// Cups at which rank prizes 1 to 4 are won.
constexpr int kRankPrizeCups[] = {100, 300, 500, 700};

bool HasInternet() {
  const VelmoBridge* facade = VelmoBridge::instance();
  // Without a facade the answer is yes, so its absence alone neither refuses a button nor raises
  // the offline notice.
  return !facade || facade->HasInternet();
}

void ShowInterstitial() {
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowInterstitial();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Recycled_MenuUIController::Awake() {
  Singleton::Awake();
  // A second hub stops here, before it can touch the music volume or the saved progress.
  if (!isInstance()) return;
  gameFlowData = GameData::instance();
  playerPersistentData = PlayerPersistentData::instance();
  AudioManager::Instance().ChangeVolumeBG(kMenuMusicVolume);
  SetShown(inventoryUI, false);
  if (!playerPersistentData) {
    engine::Log::Error("menu hub: no player data store has woken before it");
    return;
  }
  // The first two steps use the store unchecked, so they must stay behind the null check above.
  SettleVersusLock();
  SettleRankUp();
  SettleInternetNotice();
}

void Recycled_MenuUIController::SettleVersusLock() {
  if (playerPersistentData->AmountPlay() > 0 && LockPvp) engine::Object::Destroy(LockPvp.get());
}

void Recycled_MenuUIController::SettleRankUp() {
  const int tier = playerPersistentData->PlayerCup() / kCupsPerTier;
  const int previous = playerPersistentData->PlayerPrevRank();
  if (previous >= tier) return;
  SetShown(PopUpRank, true);
  // Raised by one tier per menu load, not straight to the present tier: with 250 cups and a stored
  // 0, the popup appears on two loads, storing 1 and then 2, and then stays away.
  playerPersistentData->SetPlayerPrevRank(previous + 1);
}

void Recycled_MenuUIController::SettleInternetNotice() {
  if (HasInternet() || engine::PlayerPrefs::GetInt("HasInternetYet?", 0) != 0) return;
  // Once written, later loads stay quiet until CheckInterNet sets the flag back to 0.
  engine::PlayerPrefs::SetInt("HasInternetYet?", 1);
  SetShown(CheckInternet, true);
}

void Recycled_MenuUIController::Start() {
  const VelmoBridge* facade = VelmoBridge::instance();
  SetShown(gdprBtn, facade && facade->isHaveGDPR);
  if (SettingIcon && playerPersistentData)
    SettingIcon->sprite = RankIcon(playerPersistentData->PlayerRank());
  ShowVersusName();
  CheckNoticeAchie();
  FoundationHooks::achievementsUpdated().Subscribe(*this, [this] { CheckNoticeAchie(); });
  if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->HideBanner();
  // Must be true before the deferred opening below, as PressPlayBtn2 fills the list only while it
  // is set.
  firstTime = true;
  // Back from a run's level button: the menu opens on its level list, once the screens rest.
  if (gameFlowData && gameFlowData->loadLevelsList)
    Invoke(
        "OpenLevelList",
        [this] {
          if (UIScene* list = MenuScreen(kLevelListScreen)) PressPlayBtn2(*list);
        },
        0.0f);
  // Back from a run's custom-face button: the face screen.
  if (gameFlowData && std::exchange(gameFlowData->openCustomFace, false))
    Invoke(
        "OpenCustomFace", [this] { PressedFaceCustomBtn(); }, 0.0f);
}

UIScene* Recycled_MenuUIController::MenuScreen(int index) {
  const UISceneManager* manager = UISceneManager::Instance();
  if (!manager || index < 0 || index >= static_cast<int>(manager->scenes.size())) return nullptr;
  return manager->scenes[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<engine::Sprite> Recycled_MenuUIController::RankIcon(int rank) const {
  // Checked first because `last` would be -1, and std::clamp needs its lower bound not above the
  // upper one.
  if (settingRankingIcons.empty()) return nullptr;
  const int last = static_cast<int>(settingRankingIcons.size()) - 1;
  if (rank < 0 || rank > last)
    engine::Log::Warning("menu hub: stored rank {} is out of range", rank);
  // With 5 icons a stored rank of 7 logs the warning and shows icon 4; -1 shows icon 0.
  return settingRankingIcons[static_cast<std::size_t>(std::clamp(rank, 0, last))];
}

void Recycled_MenuUIController::ShowVersusName() {
  if (!Name || !playerPersistentData || engine::PlayerPrefs::GetInt("FirstPlayOnline", 0) == 0)
    return;
  Name->SetActive(true);
  if (auto* label = Name->GetComponentInChildren<engine::Text>(true))
    label->text = playerPersistentData->Name();
  // Real time keeps the widening at two seconds whatever the time scale; a width delta of 200 ends
  // at 500.
  if (auto* rect = Name->GetComponent<engine::RectTransform>())
    engine::DOSizeDelta(*rect, rect->sizeDelta() + glm::vec2(kNameWiden, 0.0f), kNameWidenTime)
        .SetUpdate(engine::UpdateClock::Real);
}

void Recycled_MenuUIController::Update() {
  // Checked each frame, so the mark goes out once the last prize within reach is recorded as
  // claimed.
  CheckNoticeRank();
}

void Recycled_MenuUIController::PressedPlayBtn(UIScene& chooseMap) {
  UISceneEvent::Instance().OnOpenClick(chooseMap);
}

void Recycled_MenuUIController::PressPlayBtn2(UIScene& chooseMap) {
  // The list is filled on the first opening after Start and not again; PressedPlayBtn opens a
  // screen without this step.
  if (firstTime) {
    ShowLevels();
    firstTime = false;
  }
  UISceneEvent::Instance().OnOpenClick(chooseMap);
}

void Recycled_MenuUIController::WatchAdsFreeCoin() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("menu hub: no service facade for the free-coin ad");
    return;
  }
  // The coins are paid even if the menu is gone when the ad closes; the popup needs it.
  const engine::Ref<Recycled_MenuUIController> self = this;
  facade->ShowRewarded([self] {
    // Looked up again here, since the ad can outlive the menu that asked for it.
    PlayerPersistentData* store = PlayerPersistentData::instance();
    if (!store) return;
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudioEffect(audio.getReward, 1.0f);
    store->SetCoin(store->Coin() + kFreeCoins);
    if (!self || !self->claimPopUpLoad) return;
    self->claimPopUpLoad->LoadCoinBonus(engine::TextLanguage::Translate("Watch Video Reward"),
                                        kFreeCoins, [] {});
    if (auto* popup = self->claimPopUpLoad->gameObject().GetComponent<UIScene>())
      PopUpEvent::Instance().OnOpenClick(*popup);
  });
}

void Recycled_MenuUIController::Sound() {
  if (!playerPersistentData) return;
  // Anything other than a stored 1 counts as off and turns to 1.
  const int on = playerPersistentData->Sound() == 1 ? 0 : 1;
  playerPersistentData->SetSound(on);
  AudioManager& audio = AudioManager::Instance();
  if (on == 1) {
    audio.PlayBGAudioSource(audio.homeBG, true);
  } else {
    audio.StopBGAudioSource();
  }
}

void Recycled_MenuUIController::Slow() {
  if (playerPersistentData)
    playerPersistentData->SetSlow(playerPersistentData->Slow() == 1 ? 0 : 1);
}

void Recycled_MenuUIController::QuitGame() {
  engine::Application::Quit();
}

void Recycled_MenuUIController::ShowCoinBar() {
  Seam<CoinShopDoor>::current().ShowShopOpenButton(true);
}

void Recycled_MenuUIController::HideCoinBar() {
  Seam<CoinShopDoor>::current().ShowShopOpenButton(false);
}

void Recycled_MenuUIController::PressedEditorBtn() {
  // Opens the assigned panel and leaves the menu as it is; the overload taking a panel also closes
  // the menu and hides the coin bar.
  if (!editorPanel) return;
  UISceneEvent::Instance().OnOpenClick(*editorPanel);
  ShowInterstitial();
}

void Recycled_MenuUIController::PressedEditorBtn(UIScene& panel) {
  UISceneEvent& screens = UISceneEvent::Instance();
  screens.OnOpenClick(panel);
  if (UIScene* menu = menuUI ? menuUI->gameObject().GetComponent<UIScene>() : nullptr)
    screens.OnExitClick(*menu);
  HideCoinBar();
  ShowInterstitial();
}

bool Recycled_MenuUIController::RefuseOffline() const {
  // True tells the caller to stop. Being offline on a platform other than Android returns false,
  // so the button carries on there.
  if (HasInternet() || engine::Application::platform() != "Android") return false;
  NoticePanel& notices = NoticePanel::Instance();
  notices.Show("No internet connection");
  notices.OpenPane();
  return true;
}

void Recycled_MenuUIController::StartMatchSearch() {
  Seam<VersusDoor>::current().StartMatchSearch();
  SetShown(raycastPrevent, true);
}

void Recycled_MenuUIController::PressedPvPBtn() {
  if (RefuseOffline()) return;
  // A zero flag sends the player to the name popup instead, and FindMatch then starts the search.
  if (engine::PlayerPrefs::GetInt("IsNewPlayOnline", 0) != 0) {
    StartMatchSearch();
  } else if (EnterNamePopUp) {
    PopUpEvent::Instance().OnOpenClick(*EnterNamePopUp);
  }
}

void Recycled_MenuUIController::FindMatch() {
  // Saved before the search starts, so the search can already read the new name.
  if (playerName && playerPersistentData) playerPersistentData->SetName(playerName->text());
  if (EnterNamePopUp) PopUpEvent::Instance().OnExitClick(*EnterNamePopUp);
  StartMatchSearch();
}

void Recycled_MenuUIController::PressedRankingBtn() {
  if (RefuseOffline()) return;
  // ShowVersusName reads the same flag; until it is above 0 the ranking stays shut, even with a
  // connection.
  if (engine::PlayerPrefs::GetInt("FirstPlayOnline", 0) <= 0) {
    NoticePanel::Instance().Show("You must play at least 1 match PvP to see ranking");
    return;
  }
  Seam<RankingDoor>::current().OpenRanking();
}

void Recycled_MenuUIController::clickWhenFindMatch() {
  NoticePanel::Instance().Show("You can't do that while finding match");
}

void Recycled_MenuUIController::ClickPvpFirstTime() {
  NoticePanel::Instance().Show("You must play 1 game to unlock PvP");
}

bool Recycled_MenuUIController::check() const {
  if (!playerPersistentData) return false;
  const int cups = playerPersistentData->PlayerCup();
  for (std::size_t tier = 0; tier < std::size(kRankPrizeCups); ++tier) {
    const std::string key = "RankReward" + std::to_string(tier + 1);
    // With 350 cups the first two prizes are reached; if RankReward1 holds 1 and RankReward2 is
    // unset, the second one lights the mark.
    if (cups >= kRankPrizeCups[tier] && engine::PlayerPrefs::GetInt(key, 0) != 1) return true;
  }
  return false;
}

void Recycled_MenuUIController::CheckNoticeRank() {
  SetShown(rankNotice, check());
}
