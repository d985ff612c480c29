#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/ETypeScene.h"

// Switches between the scenes after the launcher ("menu", "gameplay", "editor",
// "OnlineFake") behind a loading overlay whose bar runs to full before the new scene may
// activate, then makes the follow-up calls the new scene needs (SceneLoadFollowUps). Lives
// on an object under a persistent root; one loader for the app's run.
class LoadUIAsync : public engine::Component {
 public:
  // The registered loader, or null.
  static LoadUIAsync* instance();

  eTypeScene currentScene = eTypeScene::Home;
  int mapIndex = -1;              // saved map for the next load; -1: none
  std::string mapName;            // name of a new map made in the editor
  bool fromEditor = false;        // the next gameplay load play-tests the map open in the editor
  bool isChristmasEvent = false;  // read when the loader wakes

  // Set on the scene object: the normal and the seasonal overlay, each with its riding
  // figure and its progress bar (the two share one layout).
  engine::Ref<engine::GameObject> space;
  engine::Ref<engine::RectTransform> bicycle;
  engine::Ref<engine::Image> prog;
  engine::Ref<engine::GameObject> chrismas;
  engine::Ref<engine::RectTransform> bicycleChristmas;
  engine::Ref<engine::Image> progressChristmas;

  void Awake() override;

  // Each sets its fields and loads the scene; while a load runs a request is ignored, and a
  // saved map outside the map list is logged and loads nothing.
  void LoadMenu();
  void LoadGameplay();
  void LoadGameplay(int mapIndex, bool fromEditor);
  // mapIndex -1: a new map named newMapName.
  void LoadMapEditor(int mapIndex, std::string newMapName);
  void LoadGameplayOnlineFake();

  // True from a load's start until its overlay is hidden.
  bool loading() const { return loading_; }

 private:
  // Whether a new load may start now (logs why not).
  bool MayLoad(std::string_view what) const;
  bool MapInList(int index) const;
  void ShowCoinPane(bool shown) const;
  void StartLoad(std::string sceneName);
  engine::Routine LoadYourAsyncScene(std::string sceneName);
  static engine::Tweener RunBarToFull(engine::RectTransform* figure, engine::Image* bar,
                                      const std::function<void()>& activate);
  void FollowUp(std::string_view sceneName);

  bool loading_ = false;
};
