/*
 * Each public load call checks that it may run, sets the fields describing the request and starts
 * one coroutine. That coroutine shows the overlay, picks the saved map, waits for the held load
 * and then makes the follow-up calls. The fields are read again after the load, so they must not
 * change while loading_ is set. The MayLoad check at the head of each request keeps that rule.
 */
#include "foundation/scenes/LoadUIAsync.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/scenes/HeldSceneLoad.h"
#include "foundation/scenes/SceneLoadFollowUps.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"

namespace {

constexpr glm::vec2 kRiderStart{-533.0f, -174.0f};
constexpr float kRiderEndX = 428.0f;
constexpr float kStartFill = 0.1f;
constexpr float kWaitAtHold = 0.1f;  // game time
constexpr float kBarRun = 0.25f;     // real time

}  // namespace

LoadUIAsync* LoadUIAsync::instance() {
  return ServiceSlot<LoadUIAsync>::registered();
}

void LoadUIAsync::Awake() {
  ServiceSlot<LoadUIAsync>::Claim(*this, false);
  // Only the exact text "True" turns the seasonal overlay on; a change to the key after this point
  // is not seen.
  isChristmasEvent = ReadKey(player_keys::ChristmasEvent) == "True";
  if (space) space->SetActive(false);
  if (chrismas) chrismas->SetActive(false);
}

void LoadUIAsync::LoadMenu() {
  // Comes before any field is written, so a refused request cannot alter the mapIndex or
  // fromEditor that the running load still needs.
  if (!MayLoad("menu")) return;
  ShowCoinPane(true);
  mapIndex = -1;
  StartLoad("menu");
}

void LoadUIAsync::LoadGameplay() {
  if (!MayLoad("gameplay")) return;
  ShowCoinPane(true);
  fromEditor = false;
  mapIndex = -1;
  StartLoad("gameplay");
}

void LoadUIAsync::LoadGameplay(int index, bool editorMap) {
  if (!MayLoad("gameplay")) return;
  // Only a saved map is checked against the list. A negative index means none, and a map open in
  // the editor is built from the editor, not from the list.
  if (index >= 0 && !editorMap && !MapInList(index)) return;
  ShowCoinPane(true);
  fromEditor = editorMap;
  mapIndex = index;
  StartLoad("gameplay");
}

void LoadUIAsync::LoadMapEditor(int index, std::string newMapName) {
  if (!MayLoad("editor")) return;
  if (index >= 0 && !MapInList(index)) return;
  ShowCoinPane(false);
  fromEditor = false;
  mapIndex = index;
  // FollowUp uses the name only when index is negative; for a saved map it is stored but not read
  // there.
  mapName = std::move(newMapName);
  StartLoad("editor");
}

void LoadUIAsync::LoadGameplayOnlineFake() {
  if (!MayLoad("OnlineFake")) return;
  ShowCoinPane(true);
  fromEditor = false;
  mapIndex = -1;
  StartLoad("OnlineFake");
}

bool LoadUIAsync::MayLoad(std::string_view what) const {
  if (!loading_) return true;
  engine::Log::Warning("LoadUIAsync: a load is running; the request for \"{}\" is ignored", what);
  return false;
}

bool LoadUIAsync::MapInList(int index) const {
  const int count = Seam<SceneLoadFollowUps>::current().mapCount();
  // Callers have ruled out negative indexes. With 3 maps, index 2 passes and 3 is refused; with
  // the base follow-ups the count is 0, so every index is refused.
  if (index < count) return true;
  engine::Log::Error("LoadUIAsync: map {} is not in the map list ({} maps); nothing loads", index,
                     count);
  return false;
}

void LoadUIAsync::ShowCoinPane(bool shown) const {
  if (CoinPane* pane = CoinPane::instance()) pane->gameObject().SetActive(shown);
}

void LoadUIAsync::StartLoad(std::string sceneName) {
  // Set before the coroutine starts, so a second request right after this one is already refused.
  loading_ = true;
  StartCoroutine(LoadYourAsyncScene(std::move(sceneName)));
}

engine::Routine LoadUIAsync::LoadYourAsyncScene(std::string sceneName) {
  // The overlay, figure and bar are picked once, so the same set that is shown here is the one
  // filled and hidden at the end.
  const engine::Ref<engine::GameObject> overlay = isChristmasEvent ? chrismas : space;
  const engine::Ref<engine::RectTransform> figure = isChristmasEvent ? bicycleChristmas : bicycle;
  const engine::Ref<engine::Image> bar = isChristmasEvent ? progressChristmas : prog;
  if (figure) figure->SetAnchoredPosition(kRiderStart);
  if (bar) bar->SetFillAmount(kStartFill);
  if (overlay) overlay->SetActive(true);

  // The choice is made before the load begins, so it is in place when BuildChosenMap runs in the
  // new scene. A play-test skips it because its ground comes from the editor.
  if (mapIndex >= 0 && !fromEditor) Seam<SceneLoadFollowUps>::current().ChooseMap(mapIndex);

  const auto load = engine::SceneManager::LoadSceneAsync(sceneName);
  // The wait at the hold counts game time, so leaving a paused run with a time scale of 0 would
  // otherwise never get past it.
  engine::Time::SetTimeScale(1.0f);
  if (load) {
    co_await HeldSceneLoad(load, kWaitAtHold, [figure, bar](std::function<void()> activate) {
      return RunBarToFull(figure.get(), bar.get(), activate);
    });
    FollowUp(sceneName);
  }

  // Also reached when no load was returned, so the overlay does not stay up and later requests are
  // accepted again.
  if (bar) bar->SetFillAmount(1.0f);
  if (overlay) overlay->SetActive(false);
  loading_ = false;
}

engine::Tweener LoadUIAsync::RunBarToFull(engine::RectTransform* figure, engine::Image* bar,
                                          const std::function<void()>& activate) {
  // The figure's run only accompanies the bar; its end triggers nothing.
  if (figure)
    engine::DOAnchorPosX(*figure, kRiderEndX, kBarRun)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateClock::Real);
  // With no bar there is no tween whose end could activate the scene, so it is activated here and
  // an empty tweener is returned.
  if (!bar) {
    activate();
    return {};
  }
  return engine::DOFillAmount(*bar, 1.0f, kBarRun)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete(activate);
}

void LoadUIAsync::FollowUp(std::string_view sceneName) {
  // Looked up after the load, not kept from before it, because the editor registers its own
  // follow-ups only while it stands.
  SceneLoadFollowUps& followUps = Seam<SceneLoadFollowUps>::current();
  // A saved map takes precedence over the scene name: "editor" with index 2 builds map 2 for
  // editing and sets Offline, and the name-based branches below are not reached.
  if (mapIndex >= 0) {
    currentScene = eTypeScene::Offline;
    if (fromEditor) {
      followUps.BuildEditorMapGround();
    } else {
      followUps.BuildChosenMap(sceneName == "editor");
    }
  } else if (sceneName == "editor") {
    currentScene = eTypeScene::Editor;
    followUps.BuildNewMap(mapName);
    Seam<CoinShopDoor>::current().ShowShopOpenButton(false);
  } else if (sceneName == "menu") {
    currentScene = eTypeScene::Home;
    Seam<CoinShopDoor>::current().ShowShopOpenButton(true);
  } else if (sceneName == "gameplay") {
    currentScene = eTypeScene::Offline;
  } else if (sceneName == "OnlineFake") {
    currentScene = eTypeScene::OnlineFake;
  }
}
