#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/UISceneManager.h"
#include "tests/support/game/MenuTest.h"

namespace {

// The menu played with a pointer on a 540 x 960 screen, as a player taps it.
class MenuTapsTest : public MenuTest {
 protected:
  MenuTapsTest() {
    engine::RenderSystem::Ensure().SetScreenSize({540, 960});
    auto source = std::make_unique<engine::ManualPointerSource>();
    pointer_ = source.get();
    engine::EventSystem::current().SetPointerSource(std::move(source));
    if (engine::SceneManager::BuildIndexOf("gameplay") < 0)
      engine::SceneManager::AddToBuildList("gameplay", [](engine::Scene&) {});
  }

  // Taps the middle of an object of the menu canvas.
  void Tap(const engine::Transform* object) {
    ASSERT_NE(object, nullptr);
    const engine::Rect rect =
        object->gameObject().GetComponent<engine::RectTransform>()->worldRect();
    pointer_->Press({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    Frames(1, 0.02f);
    pointer_->Release();
    Frames(2, 0.02f);
  }

  const engine::Transform* Find(const char* name) const {
    return hub().menuUI->parent()->FindDeep(name);
  }

  // A part of the card of level `id`, or null.
  const engine::Transform* CardPart(int id, const char* part) const {
    for (const Recycled_LevelItemUI* card : Cards())
      if (card->id == id) return card->transform().FindDeep(part);
    return nullptr;
  }

  engine::ManualPointerSource* pointer_ = nullptr;
};

TEST_F(MenuTapsTest, PlayOpensTheListACardTapBuysTheLevelAndTheNextPlaysIt) {
  store().SetCoin(650);
  OpenMenu();
  Run(0.5f);
  Tap(Find("Play"));
  Run(1.0f);
  UIScene& list = *UISceneManager::Instance()->scenes[Recycled_MenuUIController::kLevelListScreen];
  ASSERT_TRUE(list.gameObject().activeSelf());
  ASSERT_FALSE(Cards().empty());
  EXPECT_EQ(Cards().front()->id, 0) << "the free level leads the list";
  const int firstLocked = Cards()[1]->id;
  const int price = Cards()[1]->price;
  ASSERT_LE(price, 650);

  Tap(CardPart(firstLocked, "Body"));
  EXPECT_TRUE(store().hasShopItem("LEVEL" + std::to_string(firstLocked), firstLocked));
  EXPECT_EQ(store().Coin(), 650 - price);
  EXPECT_FALSE(LoadUIAsync::instance()->loading());

  Tap(CardPart(firstLocked, "Body"));
  EXPECT_TRUE(LoadUIAsync::instance()->loading());
  for (int i = 0; i < 200 && LoadUIAsync::instance()->loading(); ++i) Frames(1, 0.02f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
  EXPECT_EQ(catalogue().levelPrefab->levelID, firstLocked);

  LoadUIAsync::instance()->LoadMenu();
  for (int i = 0; i < 200 && LoadUIAsync::instance()->loading(); ++i) Frames(1, 0.02f);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "menu");
  Tap(Find("Play"));
  Run(1.0f);
  EXPECT_EQ(static_cast<int>(Cards().size()), static_cast<int>(catalogue().levelList.size()))
      << "back in the menu, one set of cards";
  EXPECT_EQ(Cards()[1]->id, firstLocked) << "owned now, it moved up";
}

TEST_F(MenuTapsTest, TheVideoButtonOfALockedCardAsksForAnAd) {
  OpenMenu();
  WaitForRewardedAd();
  Tap(Find("Play"));
  Run(1.0f);
  const int locked = Cards()[1]->id;
  Tap(CardPart(locked, "Video"));
  EXPECT_TRUE(ads().showing().has_value());
  CloseAd();
  EXPECT_EQ(store().getTotalWatched(Cards()[1]->level.levelName), 1);
}

}  // namespace
