/*
 * Runs the boot sequence as coroutines: Start claims the single slot, waits, then loads the next
 * scene. The loads started here all end in FollowLoad, which polls once a frame until the load is
 * done.
 */
#include "foundation/boot/GameLoaderStart.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/wiring/ServiceSlot.h"

GameLoaderStart* GameLoaderStart::instance() {
  return ServiceSlot<GameLoaderStart>::registered();
}

void GameLoaderStart::Start() {
  engine::Application::SetTargetFrameRate(60);
  // An object that fails the claim starts no coroutine, so the next scene is not loaded twice.
  if (!ServiceSlot<GameLoaderStart>::Claim(*this, true)) return;
  StartCoroutine(ToMenuSceneGame());
}

void GameLoaderStart::LoadScene(std::string sceneName) {
  StartCoroutine(FollowLoad(std::move(sceneName)));
}

engine::Routine GameLoaderStart::LoadingToMenu() {
  return FollowLoad("GamePlay");
}

engine::Routine GameLoaderStart::ToMenuSceneGame() {
  co_await engine::WaitForSeconds{4.0f};
  co_await SplashToLoading();
}

engine::Routine GameLoaderStart::SplashToLoading() {
  return FollowLoad("Launcher");
}

// The name is taken by value so that the coroutine keeps its own copy across its waits.
engine::Routine GameLoaderStart::FollowLoad(std::string sceneName) {
  const auto load = engine::SceneManager::LoadSceneAsync(sceneName);
  while (load && !load->isDone()) co_await engine::NextFrame{};
}
