#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/items/LevelTemplate.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/Singleton.h"

class Recycled_AchievementItem;

class CustomFace_GridItemEvent;
class CustomFace_Item;
class FaceCropExtension;
namespace engine {
class Texture;
}

// The hub of the scene "menu": the component its buttons call. When it wakes it lowers the
// music and settles the versus lock, the rank-up popup and the no-internet notice; when it
// starts it shows the consent button, the rank badge and the versus name. It also builds the
// level list and loads the chosen level. Set canDestroyOnLoad: it goes with its scene.
class Recycled_MenuUIController : public Singleton<Recycled_MenuUIController> {
 public:
  static constexpr int kFreeCoins = 500;      // coins for one rewarded ad
  static constexpr int kLevelListScreen = 9;  // positions in the menu's screen list
  static constexpr int kInventoryScreen = 10;
  static constexpr float kCardScale = 0.3f;      // the size at which the list builds a card
  static constexpr float kGameplayStep = 0.02f;  // fixed physics step of a run, seconds

  // Taken when the hub wakes.
  engine::Ref<GameData> gameFlowData;
  engine::Ref<PlayerPersistentData> playerPersistentData;

  // Set on the scene object.
  engine::Ref<engine::Transform> levelGrid;  // parent of the level cards
  engine::Prefab levelItemTemplate;          // one Recycled_LevelItemUI card
  engine::Ref<engine::Image> SettingIcon;    // shows the player's rank
  engine::Ref<engine::GameObject> Name;      // the versus name label (a Text child)
  engine::Ref<ClaimPopUp_DataLoad> claimPopUpLoad;
  std::vector<std::shared_ptr<engine::Sprite>> settingRankingIcons;  // by RANK_TYPE number
  engine::Ref<engine::InputField> playerName;  // the name typed in the name popup
  engine::Ref<engine::GameObject> inventoryUI;
  engine::Ref<engine::GameObject> gdprBtn;
  engine::Ref<engine::Transform> menuUI;  // holds the menu's own UIScene
  engine::Ref<engine::GameObject> PopUpRank;
  engine::Ref<engine::GameObject> LockPvp;
  engine::Ref<engine::GameObject> CheckInternet;
  engine::Ref<engine::GameObject> rankNotice;
  engine::Ref<UIScene> editorPanel;
  engine::Ref<UIScene> EnterNamePopUp;
  engine::Ref<engine::GameObject> raycastPrevent;  // blocks the menu during the search
  // The custom-face screen.
  engine::Ref<UIScene> customFaceScreen;
  engine::Ref<engine::Transform> customFaceGrid;  // the no-face cell, then the slot cells
  engine::Prefab customFaceItemTemplate;          // one CustomFace_Item cell
  engine::Ref<CustomFace_Item> nonCustomFaceItem;
  engine::Ref<CustomFace_GridItemEvent> customFace_GridItemEvent;
  engine::Ref<FaceCropExtension> faceCropExtension;

  // The achievements list, set on the scene object.
  engine::Ref<engine::Transform> gridAchie;      // parent of the cells
  engine::Prefab achieItemTemplate;              // one Recycled_AchievementItem cell
  engine::Ref<engine::GameObject> noticeAchive;  // the badge on the achievements button
  // The built cells, in pool order.
  std::vector<engine::Ref<Recycled_AchievementItem>> listAchieItems;

  // The level list has not been built yet in this scene.
  bool firstTime = true;

  void Awake() override;
  void Start() override;
  // Follows the rank prize dot.
  void Update() override;

  // Opens the level list screen.
  void PressedPlayBtn(UIScene& chooseMap);
  // The same; the first call in the scene also builds the level list.
  void PressPlayBtn2(UIScene& chooseMap);
  // 500 coins and the reward popup for a completed rewarded ad.
  void WatchAdsFreeCoin();
  // Flips the stored sound flag and starts or stops the menu music.
  void Sound();
  // Flips the stored slow-motion flag.
  void Slow();
  void Share() {}
  // Builds the face grid and opens the custom-face screen.
  void PressedFaceCustomBtn();
  void QuitGame();
  // Shows or hides the coin shop's open button.
  void ShowCoinBar();
  void HideCoinBar();
  // Opens the map editor panel behind an interstitial.
  void PressedEditorBtn();
  // Opens `panel` in place of the menu's own screen behind an interstitial.
  void PressedEditorBtn(UIScene& panel);
  // The versus button: the opponent search, or first the name popup.
  void PressedPvPBtn();
  // The name popup's confirm: stores the name and starts the search.
  void FindMatch();
  // The leaderboard button.
  void PressedRankingBtn();
  void clickWhenFindMatch();
  void ClickPvpFirstTime();
  // Whether a rank prize waits to be claimed.
  bool check() const;
  // Shows the leaderboard dot exactly while a rank prize waits.
  void CheckNoticeRank();

  // Builds the level list under levelGrid (clearing an earlier one first): one card per
  // level, owned levels first, the locked ones by price.
  void ShowLevels();
  // Destroys every card under levelGrid.
  void ClearLevels();
  // Plays `lv` in the scene "gameplay" at time scale 1 and a 0.02 s physics step.
  void LoadLevel(const LevelTemplate& lv, bool isFreeTrial);
  void HideLevels() {}
  void HideConfirmUnlock() {}

  // Custom faces. Builds the face grid again (earlier cells go): the no-face cell, then one
  // cell per slot; the stored pick is marked when it names a used slot.
  void ShowCustomFace();
  // Opens the slot in hand for `price` coins (a locked slot only; an opened one goes straight
  // to the gallery without charge), then opens the gallery.
  void OpenCustomFaceSlot(int price);
  // The same for a watched rewarded ad.
  void PressedCustomFaceSlotAds();
  // The popup enters its choose mode and the grid advances its openable cell.
  void AfterOpenFaceSlot();
  // Saves the shown crop into the slot in hand and picks it; a failed write keeps the slot
  // and its old file and says so.
  void SaveCustomFaceAtCurrentSlot();
  // Writes `texture` as the face file of slot `index` (replacing it whole); false on failure.
  static bool SaveCustomFace(const engine::Texture& texture, int index);
  // A readable copy of `source`.
  static std::shared_ptr<engine::Texture> duplicateTexture(const engine::Texture& source);

  // Fills the achievements list: built at the first call in the scene (one cell per pool
  // entry), refreshed at later ones. Each kind shows its current tier; claimable cells come
  // first, running ones next, claimed ones last.
  void ShowAchie();
  // Refills the built cells and puts the shown ones in order.
  void UpdateAchie();
  void HideAchie() {}
  // Shows the achievements badge exactly while a shown achievement can be claimed.
  void CheckNoticeAchie();

  // Screen `index` of the menu's screen list, or null when the list has none there.
  static UIScene* MenuScreen(int index);

  // The rank badge for a stored rank: out of range shows the nearest one (none without icons).
  std::shared_ptr<engine::Sprite> RankIcon(int rank) const;

 private:
  // Opens the picture picker for the slot in hand; a picked picture goes to the cropper.
  void OpenFaceGallery();
  void SettleVersusLock();
  void SettleRankUp();
  void SettleInternetNotice();
  void ShowVersusName();
  // True when versus needs internet and has none: says so and shows the connection pane.
  bool RefuseOffline() const;
  void StartMatchSearch();
};
