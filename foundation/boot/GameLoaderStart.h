#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The boot object of the first scene: sets the frame rate, stays alive as the only one,
// and after 4 s (game time) loads the "Launcher" scene.
class GameLoaderStart : public engine::Component {
 public:
  // The registered boot object, or null.
  static GameLoaderStart* instance();

  void Start() override;

  // Loads the named scene asynchronously (activation not held) and follows it to the end.
  void LoadScene(std::string sceneName);
  void LoadSceneLoading() { LoadScene("Loading"); }
  void LoadSceneMenu() { LoadScene("Menu"); }
  // Loads "GamePlay"; ends when that load is done.
  engine::Routine LoadingToMenu();

 private:
  engine::Routine ToMenuSceneGame();
  engine::Routine SplashToLoading();
  static engine::Routine FollowLoad(std::string sceneName);
};
