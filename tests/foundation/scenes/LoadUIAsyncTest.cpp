#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/scenes/SceneLoadFollowUps.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "tests/support/EngineTest.h"

namespace {

// The scene is read at the moment of the call, so the prefix tells whether a follow-up came before
// or after the switch: "Boot: choose 2" ran before it, "gameplay: build" after it.
void RecordCall(std::vector<std::string>& calls, std::string call) {
  calls.push_back(engine::SceneManager::GetActiveScene().name() + ": " + std::move(call));
}

// Records what the loader asks of the map subsystem (three saved maps) and of the shop.
class RecordingFollowUps : public SceneLoadFollowUps {
 public:
  explicit RecordingFollowUps(std::vector<std::string>& calls) : calls_(calls) {}
  // With three maps the valid indexes are 0 to 2; AMapOutsideTheListLoadsNothing relies on 3 being
  // the first one refused.
  int mapCount() const override { return 3; }
  void ChooseMap(int index) override { Record("choose " + std::to_string(index)); }
  void BuildEditorMapGround() override { Record("ground"); }
  void BuildChosenMap(bool editing) override { Record(editing ? "build editing" : "build"); }
  void BuildNewMap(const std::string& name) override { Record("new " + name); }

 private:
  void Record(std::string call) { RecordCall(calls_, std::move(call)); }
  std::vector<std::string>& calls_;
};

class RecordingShopDoor : public CoinShopDoor {
 public:
  explicit RecordingShopDoor(std::vector<std::string>& calls) : calls_(calls) {}
  void ShowShopOpenButton(bool shown) override {
    RecordCall(calls_, shown ? "shop on" : "shop off");
  }

 private:
  std::vector<std::string>& calls_;
};

class LoadUIAsyncTest : public testing_support::EngineTest {
 protected:
  LoadUIAsyncTest() {
    for (const char* name : {"Boot", "menu", "gameplay", "editor", "OnlineFake"})
      engine::SceneManager::AddToBuildList(name, [](engine::Scene&) {});
    Seam<SceneLoadFollowUps>::Register(std::make_unique<RecordingFollowUps>(calls_));
    Seam<CoinShopDoor>::Register(std::make_unique<RecordingShopDoor>(calls_));
    BuildLoader();
    coinPane_ = engine::GameObject::Create("CoinPane");
    coinPane_->AddComponent<CoinPane>();
    engine::DontDestroyOnLoad(*coinPane_);
  }
  // Both recorders hold a reference to calls_, which is destroyed with this fixture. The seams are
  // cleared in the destructor body, while that member still exists.
  ~LoadUIAsyncTest() override {
    Seam<SceneLoadFollowUps>::Register(nullptr);
    Seam<CoinShopDoor>::Register(nullptr);
  }

  // Builds a complete loader with a normal and a seasonal overlay, each with its own bar and
  // bicycle. Calling it again points loader_ at the newest one, so a test that needs the earlier
  // loader must keep its own pointer.
  void BuildLoader() {
    engine::GameObject* root = engine::GameObject::Create("LoadUIAsync");
    engine::DontDestroyOnLoad(*root);
    engine::BuildScope scope;
    engine::RectTransform& space = engine::RectTransform::Create("space", &root->transform());
    engine::RectTransform& chrismas = engine::RectTransform::Create("chrismas", &root->transform());
    loader_ = &root->AddComponent<LoadUIAsync>();
    loader_->space = &space.gameObject();
    loader_->bicycle = &engine::RectTransform::Create("bicycle", &space.transform());
    loader_->prog = &engine::RectTransform::Create("prog", &space.transform())
                         .gameObject()
                         .AddComponent<engine::Image>();
    loader_->chrismas = &chrismas.gameObject();
    loader_->bicycleChristmas = &engine::RectTransform::Create("bicycle", &chrismas.transform());
    loader_->progressChristmas = &engine::RectTransform::Create("prog", &chrismas.transform())
                                      .gameObject()
                                      .AddComponent<engine::Image>();
  }

  // Runs frames until the running load has hidden its overlay (at most 5 s).
  void FinishLoad() {
    for (int i = 0; i < 300 && loader_->loading(); ++i) Frames(1);
    // A fatal assertion leaves only this helper, so the calling test carries on after a timeout.
    ASSERT_FALSE(loader_->loading());
  }

  std::string activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

  std::vector<std::string> calls_;
  engine::Ref<LoadUIAsync> loader_;
  engine::Ref<engine::GameObject> coinPane_;
};

// One load and its expected results. The map index, editor flag and coin pane are compared right
// after the call; the scene, its type and the recorded calls are compared once the load has
// finished.
struct LoadCase {
  const char* name;
  std::function<void(LoadUIAsync&)> load;
  const char* scene;
  eTypeScene currentScene;
  int mapIndex;
  bool fromEditor;
  bool coinPaneShown;
  std::vector<std::string> calls;
};

TEST_F(LoadUIAsyncTest, EachLoadSetsItsFieldsAndMakesItsFollowUps) {
  const LoadCase cases[] = {
      {"menu",
       [](LoadUIAsync& l) { l.LoadMenu(); },
       "menu",
       eTypeScene::Home,
       -1,
       true,
       true,
       {"menu: shop on"}},
      {"gameplay",
       [](LoadUIAsync& l) { l.LoadGameplay(); },
       "gameplay",
       eTypeScene::Offline,
       -1,
       false,
       true,
       {}},
      {"saved map",
       [](LoadUIAsync& l) { l.LoadGameplay(2, false); },
       "gameplay",
       eTypeScene::Offline,
       2,
       false,
       true,
       {"Boot: choose 2", "gameplay: build"}},
      {"play-test",
       [](LoadUIAsync& l) { l.LoadGameplay(0, true); },
       "gameplay",
       eTypeScene::Offline,
       0,
       true,
       true,
       {"gameplay: ground"}},
      {"new map",
       [](LoadUIAsync& l) { l.LoadMapEditor(-1, "Hills"); },
       "editor",
       eTypeScene::Editor,
       -1,
       false,
       false,
       {"editor: new Hills", "editor: shop off"}},
      {"edit map",
       [](LoadUIAsync& l) { l.LoadMapEditor(1, "x"); },
       "editor",
       eTypeScene::Offline,
       1,
       false,
       false,
       {"Boot: choose 1", "editor: build editing"}},
      {"versus",
       [](LoadUIAsync& l) { l.LoadGameplayOnlineFake(); },
       "OnlineFake",
       eTypeScene::OnlineFake,
       -1,
       false,
       true,
       {}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from Boot gives calls made before the switch a known prefix and makes the arrival
    // in the target scene visible.
    engine::SceneManager::LoadScene("Boot");
    Frames(1);
    loader_->currentScene = eTypeScene::Home;
    // Set to true so that a load which clears the flag shows it; the menu case expects it still
    // true. The map index and coin pane are not reset here, so "versus", coming after "edit map",
    // also shows that index 1 returns to -1 and the hidden pane comes back.
    loader_->fromEditor = true;
    calls_.clear();
    c.load(*loader_);
    EXPECT_EQ(loader_->mapIndex, c.mapIndex);
    EXPECT_EQ(loader_->fromEditor, c.fromEditor);
    EXPECT_EQ(coinPane_->activeSelf(), c.coinPaneShown);
    FinishLoad();
    EXPECT_EQ(activeScene(), c.scene);
    EXPECT_EQ(loader_->currentScene, c.currentScene);
    EXPECT_EQ(calls_, c.calls);
  }
}

TEST_F(LoadUIAsyncTest, TheBarRunsToFullBeforeTheSceneActivates) {
  loader_->LoadMenu();
  EXPECT_TRUE(loader_->space->activeSelf());
  EXPECT_FALSE(loader_->chrismas->activeSelf());
  // The first values are in place as soon as the load is requested, before a frame runs. The bar
  // starts at a tenth and the bicycle at x -533, and by activation they have reached 1 and 428.
  EXPECT_FLOAT_EQ(loader_->prog->fillAmount(), 0.1f);
  EXPECT_EQ(loader_->bicycle->anchoredPosition(), glm::vec2(-533.0f, -174.0f));
  int frames = 0;
  // Counts frames up to the switch. At 60 frames a second, 0.1 s plus 0.25 s is 21 frames, the
  // least that may pass.
  for (; frames < 300 && activeScene() != "menu"; ++frames) Frames(1);
  // Held at 0.9 for 0.1 s, then the 0.25 s run of the bar; the overlay is still up.
  EXPECT_GE(frames, 21);
  EXPECT_FLOAT_EQ(loader_->prog->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(loader_->bicycle->anchoredPosition().x, 428.0f);
  EXPECT_TRUE(loader_->space->activeSelf());
  FinishLoad();
  EXPECT_FALSE(loader_->space->activeSelf());
}

TEST_F(LoadUIAsyncTest, AReturnFromAPausedRunCompletesAtTimeScaleOne) {
  // A paused run leaves the time scale at zero. The load must put it back to one at the call
  // itself, before a frame has run.
  engine::Time::SetTimeScale(0.0f);
  loader_->LoadMenu();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  FinishLoad();
  EXPECT_EQ(activeScene(), "menu");
}

TEST_F(LoadUIAsyncTest, TheSeasonalOverlayOnlyForTrue) {
  // The stored text must match "True" exactly, including the capital. The null case stands for a
  // key that does not exist.
  const std::pair<const char*, bool> cases[] = {
      {"True", true}, {"true", false}, {"False", false}, {"", false}, {nullptr, false}};
  for (const auto& [stored, seasonal] : cases) {
    SCOPED_TRACE(stored ? stored : "(none)");
    // The old loader has to be gone before the next is built, because a second one beside it
    // removes itself. The preference is written before BuildLoader, since the flag is checked
    // before a load starts.
    engine::Object::Destroy(&loader_->gameObject());
    Frames(1);
    if (stored) {
      engine::PlayerPrefs::SetString("isChrismasEvent", stored);
    } else {
      engine::PlayerPrefs::DeleteKey("isChrismasEvent");
    }
    BuildLoader();
    EXPECT_EQ(loader_->isChristmasEvent, seasonal);
    EXPECT_FALSE(loader_->chrismas->activeSelf());
    loader_->LoadGameplay();
    EXPECT_EQ(loader_->chrismas->activeSelf(), seasonal);
    EXPECT_EQ(loader_->space->activeSelf(), !seasonal);
    FinishLoad();
  }
}

TEST_F(LoadUIAsyncTest, ARequestDuringALoadIsIgnored) {
  loader_->LoadMenu();
  Frames(3);
  // The refusal has to come before any side effect: the coin pane, which an editor load would
  // hide, stays on, and the map name stays empty.
  loader_->LoadMapEditor(-1, "Other");
  EXPECT_TRUE(log_.Contains("ignored"));
  EXPECT_TRUE(coinPane_->activeSelf());
  EXPECT_EQ(loader_->mapName, "");
  FinishLoad();
  EXPECT_EQ(activeScene(), "menu");
  // Extra frames show that the refused request was not queued to run after the first.
  Frames(5);
  EXPECT_EQ(activeScene(), "menu");
  loader_->LoadGameplay();
  FinishLoad();
  EXPECT_EQ(activeScene(), "gameplay");
}

TEST_F(LoadUIAsyncTest, AMapOutsideTheListLoadsNothing) {
  const std::string before = activeScene();
  loader_->LoadGameplay(3, false);
  loader_->LoadMapEditor(7, "x");
  EXPECT_FALSE(loader_->loading());
  EXPECT_TRUE(log_.Contains("not in the map list"));
  EXPECT_EQ(loader_->mapIndex, -1);
  // Half a second of frames would expose a load that started late despite the refusal.
  Frames(30);
  EXPECT_EQ(activeScene(), before);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(LoadUIAsyncTest, AnUnknownSceneHidesTheOverlayAgain) {
  // With the build list empty, "menu" can't be loaded. The loader must still end its run and take
  // the overlay down, or the screen would stay covered.
  engine::SceneManager::ClearBuildList();
  loader_->LoadMenu();
  FinishLoad();
  EXPECT_FALSE(loader_->space->activeSelf());
  EXPECT_EQ(loader_->currentScene, eTypeScene::Home);
}

TEST_F(LoadUIAsyncTest, ASecondLoaderRemovesItselfAndTheFirstStays) {
  // Kept because BuildLoader repoints loader_ at the newcomer.
  LoadUIAsync* first = loader_.get();
  BuildLoader();
  EXPECT_TRUE(loader_->gameObject().pendingDestroy());
  EXPECT_EQ(LoadUIAsync::instance(), first);
}

}  // namespace
