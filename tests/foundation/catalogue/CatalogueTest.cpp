/*
 * Checks the catalogue with its shipped tables and with small tables made on the spot. Start
 * builds a store, a Localization and a GameData filled by CatalogueTables, and the first frame
 * after it selects the language pack. From then on a language change reaches phrases, descriptions
 * and canvas texts through that selected pack, again after a frame, so tests call Frames(1) before
 * they look. Choices and achievement records live in PlayerPrefs, which outlast Relaunch, while
 * the objects have to be built again by another Start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/catalogue/CatalogueTables.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/Localization.h"
#include "foundation/lists/ItemIcons.h"
#include "tests/support/game/FoundationTest.h"

namespace {

using engine::PlayerPrefs;

// A store, a localisation and the catalogue with the shipped content, started.
class CatalogueTest : public FoundationTest {
 protected:
  // The device language is overridden before Localization exists, because a first start takes its
  // language from there. No frame runs here, so the caller gets a filled catalogue that has not
  // yet selected a pack.
  GameData& Start(const std::string& deviceLanguage = "English") {
    engine::Application::SetSystemLanguageOverride(deviceLanguage);
    store_ = &MakeStore();
    localization_ = &engine::GameObject::Create("Localization")->AddComponent<Localization>();
    engine::BuildScope scope;
    GameData& data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    CatalogueTables::Fill(data);
    data_ = &data;
    return data;
  }
  // Runs the one frame that Start leaves out; after it a pack is selected and Phrase can answer.
  GameData& Started(const std::string& deviceLanguage = "English") {
    GameData& data = Start(deviceLanguage);
    Frames(1);
    return data;
  }
  // The two fallbacks keep failures apart: "?" means that the selected pack lacks the key, "no
  // pack" that nothing is selected.
  std::string SelectedNone() const {
    const auto* pack = data_->selectedLangpack();
    return pack ? pack->value("none", std::string("?")) : std::string("no pack");
  }

  // All three are assigned by Start and belong to that launch, so a test that relaunches must call
  // Start again before it uses them.
  PlayerPersistentData* store_ = nullptr;
  engine::Ref<Localization> localization_;
  GameData* data_ = nullptr;
};

TEST_F(CatalogueTest, FirstStartTakesTheDeviceLanguage) {
  struct Case {
    const char* device;
    const char* language;
    const char* none;
  };
  // A device language without a pack, such as Italian, and an unknown one both end at English, in
  // the reported language as well as in the text.
  const Case cases[] = {
      {"Portuguese", "Portuguese", "Nenhum"}, {"Italian", "English", "None"},
      {"Arabic", "Arabic", "لا شيء"},         {"Japanese", "Japanese", "なし"},
      {"Unknown", "English", "None"},
  };
  for (const auto& c : cases) {
    Relaunch();
    // PlayerPrefs survive Relaunch, and a stored choice wins over the device. Without the wipe, a
    // later case could read the language of an earlier one.
    PlayerPrefs::DeleteAll();
    Started(c.device);
    EXPECT_EQ(localization_->CurrentLanguage(), c.language) << c.device;
    EXPECT_EQ(SelectedNone(), c.none) << c.device;
  }
}

TEST_F(CatalogueTest, AChosenLanguageOutlastsARestartWhateverTheDevice) {
  Started("German");
  PlayerPrefs::SetInt("SelectedLang?", 1);  // the player opened the language screen
  localization_->SetCurrentLanguage("French");
  Relaunch();
  // The second device language differs from both the first and the chosen one, so "Aucun" can come
  // only from the stored choice, not from German or Korean.
  Started("Korean");
  EXPECT_EQ(localization_->CurrentLanguage(), "French");
  EXPECT_EQ(SelectedNone(), "Aucun");
}

TEST_F(CatalogueTest, SelectionFollowsALanguageChangeOnTheNextFrame) {
  GameData& data = Started();
  EXPECT_EQ(data.Phrase("Claim"), "Claim");
  localization_->SetCurrentLanguage("Spanish");
  // The catalogue picks up the new language during a frame, not inside SetCurrentLanguage.
  Frames(1);
  EXPECT_EQ(data.Phrase("Claim"), "Reclamar");
  localization_->SetCurrentLanguage("Klingon");  // no pack: the previous one stays
  Frames(1);
  EXPECT_EQ(data.Phrase("Claim"), "Reclamar");
  EXPECT_EQ(data.Phrase("no such key"), std::nullopt);
}

TEST_F(CatalogueTest, CanvasTextsFollowTheSelectedPackAndItsScript) {
  Started();
  EXPECT_EQ(engine::TextLanguage::Translate("Claim"), "Claim");
  localization_->SetCurrentLanguage("Japanese");
  Frames(1);
  // Only a difference from the English text is asked for here, so the Japanese wording can change
  // without touching this test.
  EXPECT_NE(engine::TextLanguage::Translate("Claim"), "Claim");
  EXPECT_EQ(engine::TextLanguage::CurrentScript(), engine::TextScript::Cjk);
  // An unknown key comes back as itself, where GameData::Phrase would give nullopt, so a canvas
  // text without a translation shows its own wording.
  EXPECT_EQ(engine::TextLanguage::Translate("no such key"), "no such key");
  Relaunch();
  EXPECT_EQ(engine::TextLanguage::Translate("Claim"), "Claim")
      << "the hook goes with its catalogue";
  // "Claim" is both the key and the English phrase, so the text above shows only that Japanese is
  // gone. The missing script shows that no pack is steering the canvas any more.
  EXPECT_EQ(engine::TextLanguage::CurrentScript(), std::nullopt);
}

TEST_F(CatalogueTest, NoSelectionBeforeTheFirstStart) {
  // Start rather than Started: the state wanted here exists only until the first frame.
  GameData& data = Start();
  EXPECT_EQ(data.selectedLangpack(), nullptr);
  EXPECT_EQ(data.Phrase("none"), std::nullopt);
}

TEST_F(CatalogueTest, ShippedCatalogueMakesAFairEconomy) {
  GameData& data = Started();
  // The size is asserted, not just expected, because the loop below indexes the pool and must not
  // run past its end.
  ASSERT_GE(data.dollPoolPrefab.size(), 24u);
  // The first 24 dolls stand at the index equal to their id, so a row inserted or moved among them
  // fails here.
  for (int id = 0; id < 24; ++id)
    EXPECT_EQ(data.dollPoolPrefab[static_cast<std::size_t>(id)].id, id);
  const auto& rookie = data.dollPoolPrefab[0];
  EXPECT_EQ(rookie.key(), "DOLL0");
  // No visible doll may cost less than doll 0; hidden dolls are exempt from the price rule but
  // still need a name.
  for (const auto& doll : data.dollPoolPrefab) {
    EXPECT_FALSE(doll.itemName.empty());
    if (!doll.isHide) {
      EXPECT_GE(doll.price, rookie.price);
    }
  }
  ASSERT_GE(data.vehiclePoolPrefab.size(), 9u);
  for (int id = 0; id <= 8; ++id)
    EXPECT_EQ(data.vehiclePoolPrefab[static_cast<std::size_t>(id)].key(),
              "VEHICLE" + std::to_string(id));
  ASSERT_EQ(data.kitPoolPrefab.size(), 3u);
  // Kit ids begin at 1, so pool index 0 is KIT1, the Pinwheel, and index 2 is KIT3, the Bomb.
  const char* kits[] = {"Pinwheel", "Missile", "Bomb"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(data.kitPoolPrefab[static_cast<std::size_t>(i)].key(), "KIT" + std::to_string(i + 1));
    EXPECT_EQ(data.kitPoolPrefab[static_cast<std::size_t>(i)].itemName, kits[i]);
  }
  EXPECT_FALSE(data.propPoolPrefab.empty());
  ASSERT_GE(data.levelList.size(), 12u);
  // A set drops repeats, so equal sizes mean that no two levels share a name.
  std::set<std::string> levelNames;
  for (const auto& level : data.levelList) levelNames.insert(level.levelName);
  EXPECT_EQ(levelNames.size(), data.levelList.size());  // names key the play counts
  EXPECT_FALSE(data.BackgroundColors.empty());
  EXPECT_FALSE(data.PlatformColors.empty());
}

TEST_F(CatalogueTest, EveryItemHasAnIconThatStands) {
  GameData& data = Started();
  // The pools are held by reference into data, which must outlive this table. The offset turns an
  // item id into the index that item_icons::Name expects: vehicle 0 is asked for as 1, doll 0 as
  // 0.
  const struct {
    SHOP_TYPE kind;
    const std::vector<ItemTemplate>& pool;
    int offset;  // vehicles by id + 1 (entry 0: no vehicle)
  } kinds[] = {{SHOP_TYPE::DOLL, data.dollPoolPrefab, 0},
               {SHOP_TYPE::VEHICLE, data.vehiclePoolPrefab, 1},
               {SHOP_TYPE::KIT, data.kitPoolPrefab, 0},
               {SHOP_TYPE::PROP, data.propPoolPrefab, 0}};
  for (const auto& k : kinds) {
    std::vector<int> indexes;
    for (const ItemTemplate& item : k.pool) indexes.push_back(item.id + k.offset);
    // Index 0 is free for "none" in both kinds: vehicles are shifted by one and kit ids begin at
    // 1. Dolls and props get no such extra entry.
    if (k.kind == SHOP_TYPE::VEHICLE || k.kind == SHOP_TYPE::KIT) indexes.push_back(0);  // none
    for (const int index : indexes) {
      const std::string name = item_icons::Name(data, k.kind, index);
      // An empty name would only build the path "/art/.svg", so the test stops here and reports
      // the kind and index instead.
      ASSERT_FALSE(name.empty()) << ShopTypeName(k.kind) << " icon " << index;
      EXPECT_TRUE(
          std::filesystem::exists(engine::Application::contentPath() + "/art/" + name + ".svg"))
          << name;
    }
  }
}

TEST_F(CatalogueTest, AchievementsCoverEveryElementAndEveryPackDescribesThem) {
  GameData& data = Started();
  ASSERT_GE(data.achievementPool.size(), 23u);
  std::set<int> elements;
  std::set<std::string> prefs;
  // Collects the elements and pref keys in sets while checking that every entry has a positive
  // target and reward.
  for (const auto& a : data.achievementPool) {
    elements.insert(a.elementID);
    prefs.insert(a.achiePref);
    EXPECT_GT(a.achieAmount, 0);
    EXPECT_GT(a.achieReward, 0);
  }
  // Element 10 is left out of this list on purpose of the check: the catalogue is asked only for
  // the elements named here, and an entry with element 10 describes itself with a placeholder
  // text.
  for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
    EXPECT_TRUE(elements.count(e)) << e;
  // Each achievement needs a pref of its own, since untiered progress is stored under it and two
  // entries sharing one would overwrite each other.
  EXPECT_EQ(prefs.size(), data.achievementPool.size());
  // Each tiered kind has one entry per tier, the targets rising from tier to tier.
  for (int kind = 1; kind <= 7; ++kind) {
    // Targets are gathered in pool order and not sorted, so the tiers must also stand in the pool
    // from lowest to highest.
    std::vector<int> targets;
    for (const auto& a : data.achievementPool)
      if (a.kind() == kind) targets.push_back(a.achieAmount);
    ASSERT_EQ(targets.size(), 3u) << kind;
    EXPECT_TRUE(targets[0] < targets[1] && targets[1] < targets[2]) << kind;
  }
  for (const auto language : kLanguageNames) {
    localization_->SetCurrentLanguage(language);
    // Descriptions come from the selected pack, which changes only with a frame; without it the
    // texts of the previous language would be checked.
    Frames(1);
    for (const auto& a : data.achievementPool) {
      const std::string text = a.detailDesc();
      // Finding the target number and no "{0}" together shows that the placeholder was filled in,
      // in every language.
      EXPECT_NE(text.find(std::to_string(a.achieAmount)), std::string::npos)
          << language << " " << a.elementID;
      EXPECT_EQ(text.find("{0}"), std::string::npos);
    }
    for (const char* key : {"none", "Claim", "Go to", "achievementsearned", "day", "today"})
      EXPECT_TRUE(data.Phrase(key)) << language << " " << key;
  }
}

TEST_F(CatalogueTest, BadRowsCostOnlyThemselves) {
  // Tables are registered under "catalogue/" plus their name, while the loaders take the bare
  // name. Of these eight rows only the first and the last are usable; the others each break one
  // rule: missing id, id as text, negative price, flag that is no boolean, not an object, id used
  // before.
  engine::Resources::Register("catalogue/dolls", nlohmann::json::parse(R"([
    {"id": 0, "name": "Rookie", "price": 0},
    {"name": "No id"},
    {"id": "1", "name": "Text id"},
    {"id": 2, "name": "Bad price", "price": -5},
    {"id": 3, "name": "Bad flag", "hidden": "yes"},
    "not a row",
    {"id": 0, "name": "Taken id"},
    {"id": 4, "name": "Fine", "price": 900, "ads": 3, "hidden": true}
  ])"));
  const auto dolls = CatalogueTables::LoadItems("dolls", SHOP_TYPE::DOLL);
  // The survivors close up, so index 1 holds the doll with id 4: look dolls up by id after a load
  // that may have dropped rows.
  ASSERT_EQ(dolls.size(), 2u);
  EXPECT_EQ(dolls[0].itemName, "Rookie");
  EXPECT_EQ(dolls[1].key(), "DOLL4");
  EXPECT_EQ(dolls[1].totalWatchToUnlock, 3);
  EXPECT_TRUE(dolls[1].isHide);
  // Rows are counted from 0 in the log, so the entry without an id is row 1. For a repeated id the
  // earlier row wins, which is why "Rookie" stays.
  EXPECT_TRUE(log_.Contains("row 1"));
  EXPECT_TRUE(log_.Contains("id 0 is taken"));
  // A table that does not exist gives an empty list, not a failure.
  EXPECT_TRUE(CatalogueTables::LoadItems("no such table", SHOP_TYPE::DOLL).empty());

  // A faulty mission costs the whole level, not only its mission: a type given as text and a
  // mission that is a plain number both drop their rows.
  engine::Resources::Register("catalogue/levels", nlohmann::json::parse(R"([
    {"id": 0, "name": "Yard", "mission": {"type": 1, "amount": 100, "sid": 4, "unlock": "DOLL2"}},
    {"id": 1, "name": "Bad mission", "mission": {"type": "one"}},
    {"id": 2, "name": "Mission not an object", "mission": 5}
  ])"));
  const auto levels = CatalogueTables::LoadLevels("levels");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].specialUnlock.unlockSID, 4);
  EXPECT_EQ(levels[0].specialUnlock.itemUnlock, "DOLL2");
  EXPECT_EQ(levels[0].key(), "LEVEL0");

  // The first row falls for its empty pref, the second for its zero target. All three share
  // element 3, so sharing an element is no reason to drop a row.
  engine::Resources::Register("catalogue/achievements", nlohmann::json::parse(R"([
    {"id": 0, "element": 3, "target": 10, "reward": 5, "pref": ""},
    {"id": 1, "element": 3, "target": 0, "reward": 5, "pref": "A1"},
    {"id": 2, "element": 3, "target": 10, "reward": 5, "pref": "A2"}
  ])"));
  const auto records = CatalogueTables::LoadAchievements("achievements");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].achiePref, "A2");

  engine::Resources::Register(
      "catalogue/colors",
      nlohmann::json::parse(R"({"background": ["#FF0000", "#zz0000", 7, "#00FF0080"]})"));
  // The entries "#zz0000" and 7 are skipped, so the fourth entry becomes colors[1]. Six digits
  // give full alpha; in "#00FF0080" the last pair is the alpha, hex 80 or 128 of 255, about 0.502.
  const auto colors = CatalogueTables::LoadColors("colors", "background");
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[0], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(colors[1].a, 128.0f / 255.0f, 1e-6f);
}

TEST_F(CatalogueTest, UntieredRecordsGoFromRunningToDoneToTaken) {
  GameData& data = Started();
  // The arguments used here are id, element, a text left empty, target, reward and pref key. Two
  // records share element 8 so that one feed reaches both with different outcomes.
  data.achievementPool = {GameAchievement(0, 8, "", 10, 200, "Rec0"),
                          GameAchievement(1, 8, "", 50, 300, "Rec1"),
                          GameAchievement(2, 9, "", 5, 50, "Rec2")};
  // A record is stored as "amount:state", with state 0 running, 1 done and 2 taken. From 8 a feed
  // of 5 gives 13, which passes the target of 10 and is kept as 13, not cut to 10; Rec1 has no
  // text yet and starts from 0.
  PlayerPrefs::SetString("Rec0", "8:0");
  store_->SetCoin(1000);
  data.AchievementUpdate(8, 5);
  EXPECT_EQ(PlayerPrefs::GetString("Rec0"), "13:1");
  EXPECT_EQ(PlayerPrefs::GetString("Rec1"), "5:0");
  data.AchievementUpdate(8, 5);
  EXPECT_EQ(PlayerPrefs::GetString("Rec0"), "13:1");  // done: further feeds are ignored
  data.AchievementUpdate(99, 5);                      // no such element: nothing

  data.GetRewardAchievement(8);  // pays the done record only
  // 1000 coins plus the reward of 200. Rec1, at 10 of 50, is still running and adds nothing.
  EXPECT_EQ(store_->Coin(), 1200);
  EXPECT_EQ(PlayerPrefs::GetString("Rec0"), "13:2");
  EXPECT_EQ(PlayerPrefs::GetString("Rec1"), "10:0");
  data.GetRewardAchievement(8);  // a repeated claim pays nothing
  EXPECT_EQ(store_->Coin(), 1200);
  // A taken record still counts as complete, so claiming a reward does not lower the count.
  EXPECT_EQ(data.CountComplete(), 1);
  EXPECT_TRUE(data.achievementPool[0].CheckAchievement());
  EXPECT_FALSE(data.achievementPool[1].CheckAchievement());
}

TEST_F(CatalogueTest, RecordsReadDefensivelyAndDescribeThemselves) {
  GameData& data = Started();
  GameAchievement coins(0, 8, "", 50, 100, "Rec");
  // Each text breaks the "amount:state" form in its own way: empty, no number, no state, state out
  // of range, a third part, no amount. The whole record then reads as 0 and running, and no part
  // is rescued.
  for (const char* stored : {"", "abc", "5", "5:9", "5:1:2", ":1"}) {
    PlayerPrefs::SetString("Rec", stored);
    EXPECT_EQ(coins.currentPlayingAmount(), 0) << stored;
    EXPECT_EQ(coins.currentState(), 0) << stored;
  }
  // The amount does not fit in 32 bits, so this also fails if progress is ever narrowed.
  PlayerPrefs::SetString("Rec", "5000000000:1");
  coins.UpdateAchievement(-3);  // not running: ignored
  EXPECT_EQ(coins.currentPlayingAmount(), 5000000000LL);
  // A tier reads its kind's progress; an unreadable one counts from nothing.
  GameAchievement bones(1, 3, "", 50, 100, "Rec");
  for (const char* stored : {"", "x:1", "5:4", "5:-1", "5"}) {
    PlayerPrefs::SetString("BreakBonesTiers", stored);
    EXPECT_EQ(bones.currentPlayingAmount(), 0) << stored;
    EXPECT_EQ(bones.currentState(), 0) << stored;
  }

  EXPECT_EQ(bones.detailDesc(), "Break bones 50 times");
  // Element 10 has no phrase of its own and falls back to this fixed text.
  EXPECT_EQ(GameAchievement(1, 10, "", 5, 1, "X").achieDesc(), "Test Description");
  localization_->SetCurrentLanguage("German");
  Frames(1);
  EXPECT_EQ(bones.detailDesc(), "Brich 50-mal Knochen");
  (void)data;
}

TEST_F(CatalogueTest, LevelsSortByPrice) {
  // Sorting needs only the list, so no frame is run; the shipped levels are replaced by four in
  // mixed order.
  GameData& data = Start();
  data.levelList.clear();
  for (const int price : {500, 0, 900, 100}) {
    LevelTemplate level;
    level.price = price;
    level.levelID = price;
    data.levelList.push_back(level);
  }
  data.SortLevels();
  std::vector<int> prices;
  for (const auto& level : data.levelList) prices.push_back(level.price);
  EXPECT_EQ(prices, (std::vector<int>{0, 100, 500, 900}));
  EXPECT_EQ(data.GroundInit(), nullptr);  // no ground template in the tables
}

}  // namespace
