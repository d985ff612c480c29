#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "first_generation_ui/kit/KitGrid.h"
#include "first_generation_ui/kit/KitScrollView.h"
#include "first_generation_ui/kit/KitSprite.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"

class AchievementItem;
class LevelItemUI;
class MenuMultilang;

// The first-generation menu: the title panel with its sound and slow-motion switches, the
// level cards (bought with coins on a tap, no confirmation) and the achievement panel. It
// plays no ads and has no coin bar.
class MenuUIController : public engine::Component {
 public:
  engine::Ref<GameData> gameFlowData;
  engine::Ref<PlayerPersistentData> playerPersistentData;
  // Set on the scene.
  engine::Ref<engine::GameObject> levelPanel, menuPanel;
  engine::Ref<KitScrollView> levelScrollview;
  engine::Ref<KitGrid> levelGrid;
  engine::Prefab levelItemPrefab;  // one LevelItemUI card
  // The purchase in hand: item key, price and card.
  std::string mString;
  int mPrice = 0;
  engine::Ref<LevelItemUI> mProccessing;
  engine::Ref<engine::AudioSource> bgMusic;
  engine::Ref<MenuMultilang> menuLang;
  engine::Ref<KitSprite> sprSound, sprSlow;
  engine::Ref<KitGrid> gridButton;
  std::vector<engine::Ref<LevelItemUI>> lstLevelItem;
  engine::Ref<engine::GameObject> panelAchie;
  engine::Ref<KitScrollView> scrollViewAchie;
  engine::Ref<KitGrid> gridAchie;
  engine::Prefab achieItemPrefab;  // one AchievementItem cell
  std::vector<engine::Ref<AchievementItem>> listAchieItems;
  engine::Ref<engine::Text> comptetedStats;
  engine::Ref<KitSprite> completedAmount;

  // Takes the catalogue and the player data, shows the switches and the menu panel (or the
  // level cards when the catalogue asks for them), and follows the achievement records.
  void Awake() override;
  // The titles in the selected language.
  void Start() override;

  // The level cards: built the first time, one per level priced 0 or more, in list order.
  void ShowLevels();
  void HideLevels();
  void CheckUnlockLevels();
  void LoadLevel(const LevelTemplate& level, bool isFreeTrial);
  // A tap on a locked card: buys it at once when the coin shop's check passes.
  void ShowConfirmUnlock(const std::string& mapString, int price, LevelItemUI& levelItemUI);
  // Buys the purchase in hand again (an owned item is not charged twice).
  void unlock();
  void HideConfirmUnlock() {}
  void unlockItem(const std::string& itemString, int price, LevelItemUI* mapItemUI);
  // Owns levels 0 to 2 and vehicle 0.
  void FreeUnlock();
  void Sound();
  void Slow();
  // Open questions of the older menu: these buttons do nothing.
  void Share() {}
  void WatchAdsFreeCoin() {}

  void ShowAchie();
  void UpdateAchie();
  void HideAchie();

 private:
  void ShowSwitches();
  void ShowAchievementStats();
};
