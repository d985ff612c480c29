/*
 * Runs the program from its command line. --run and --versus go to commands that build an engine
 * of their own, and their result is returned at once; a thumbnail uses the engine made here but no
 * registered scenes. Otherwise a start scene is loaded and played, headless on a fixed clock or in
 * a window. Data path, random seed and service switches are set before that scene loads. A bad
 * command line exits with 2, a failed set-up or screenshot with 1.
 */
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunCommand.h"
#include "app/StartScene.h"
#include "content/scenes/BuildList.h"
#include "content/scenes/DevTools.h"
#include "content/scenes/DirectPlay.h"
#include "content/scenes/HeadlessThumbnail.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "services/CanvasOverlay.h"
#include "versus/leaderboard/LeaderboardSettings.h"

namespace {

// SDL_GetPrefPath creates the folder if needed and returns null on failure, when a folder under
// the working directory serves instead. The string is copied before SDL_free releases SDL's
// buffer; freeing null does nothing.
std::string DefaultDataDir() {
  char* path = SDL_GetPrefPath("tumbra", "Tumbra");
  std::string dir = path ? path : "./tumbra-data";
  SDL_free(path);
  return dir;
}

// Without a window the clock is driven: every frame lasts exactly 1/60 s, so a seeded
// headless run repeats exactly and runs as fast as the machine allows.
int RunHeadless(engine::Engine& engine, const Options& options) {
  const float frame = 1.0f / 60.0f;
  // 600 frames of 1/60 s are 10 seconds of game time.
  const long frames = options.frames.value_or(600);
  long ran = 0;
  // The quit request is tested before each frame, so the frame that asks for it is finished and
  // counted: a quit during the fifth frame leaves ran at 5.
  for (; ran < frames && !engine::Application::quitRequested(); ++ran) engine.Frame(frame);
  std::printf("ran %ld frames headless; scene '%s'\n", ran,
              engine::SceneManager::GetActiveScene().name().c_str());
  return 0;
}

// The service stand-ins' development switches. A headless run answers its own ads and
// consent forms; a windowed one opens web addresses in the browser.
void ApplyServiceSwitches(const Options& options) {
  engine::DesktopServiceSettings& settings = engine::Platform::settings();
  settings.adsDemo = options.adsDemo;
  settings.adsNoFill = options.adsNoFill;
  settings.adsFailLoads = options.adsFailLoads;
  settings.offline = options.offline;
  settings.consentRequired = options.consentRequired;
  LeaderboardSettings::current().serverUrl = options.leaderboard;
  if (options.headless)
    settings.autoAnswerSeconds = 2.0f;
  else
    settings.openExternally = true;
}

// Fields stay unset unless their option was given, so the defaults in Options do not replace the
// player's own choices.
direct_play::BootChoice BootChoice(const Options& options) {
  direct_play::BootChoice choice;
  if (options.levelChosen) choice.level = options.level;
  if (options.dollChosen) choice.doll = options.doll;
  if (options.vehicleChosen) choice.vehicle = options.vehicle;
  if (options.kitChosen) choice.kit = options.kit;
  return choice;
}

// The last frame as a PNG file (headless: drawn for it with the software renderer).
bool SaveScreenshot(const std::string& path) {
  if (engine::ScreenCapture::CaptureScreenshot(path)) return true;
  std::fprintf(stderr, "tumbra: cannot save the screenshot '%s'\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "tumbra: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }

  engine::Application::SetContentPath(TUMBRA_CONTENT_DIR);
  // DefaultDataDir is passed as a function, not called, because calling it may create the per-user
  // folder, which a run in a scratch folder does not need.
  if (options->run) return PlayRunCommand(*options, DefaultDataDir);
  if (options->versus) return PlayVersusCommand(*options);
  engine::Application::SetPersistentDataPath(options->dataDir.empty() ? DefaultDataDir()
                                                                      : options->dataDir);
  // Without --seed each start differs, unlike --run and --versus, which fall back to seed 1.
  engine::Random::InitState(options->seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));

  engine::Engine engine;
  ApplyServiceSwitches(*options);
  if (!options->mapThumbnail.empty()) {
    std::string thumbnailError;
    if (RewriteMapThumbnail(options->mapThumbnail, thumbnailError)) return 0;
    std::fprintf(stderr, "tumbra: %s\n", thumbnailError.c_str());
    return 1;
  }
  RegisterScenes();
  if (options->dev) EnableDevTools();
  std::string sceneError;
  // Comes after RegisterScenes, as the name is looked up among the registered scenes.
  const std::optional<int> startScene = StartSceneIndex(options->scene, sceneError);
  if (!startScene) {
    std::fprintf(stderr, "tumbra: %s\n", sceneError.c_str());
    return 1;
  }
  // The choices and the autolaunch are handed over before LoadScene so that they are in place when
  // the first scene starts.
  direct_play::ChooseFromBoot(BootChoice(*options));
  if (options->autoLaunch) direct_play::AutoLaunch(*options->autoLaunch, options->runs);
  engine::SceneManager::LoadScene(*startScene);

  int code = 0;
  // Declared outside the branch so that the window is still open when the screenshot is taken
  // below. Being declared after engine, it is also destroyed before it.
  std::unique_ptr<engine::Window> window;
  if (options->headless) {
    code = RunHeadless(engine, *options);
  } else {
    std::string windowError;
    engine::WindowSettings settings;
    // An autolaunched window plays on the driven clock, so a seeded run repeats as headless.
    if (options->autoLaunch) settings.fixedFrameSeconds = 1.0f / 60.0f;
    window = engine::Window::Open(settings, windowError);
    if (!window) {
      std::fprintf(stderr, "tumbra: %s; try --headless\n", windowError.c_str());
      return 1;
    }
    // Sound output and the overlay are added only with a window, so a headless run opens no sound
    // device.
    engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::OpenAlBackend::Open()));
    engine::Platform::SetOverlay(std::make_unique<CanvasOverlay>());
    code = window->Run(static_cast<int>(options->frames.value_or(0)));
  }
  // A non-zero code from the loop wins over the application's own exit code.
  if (code == 0) code = engine::Application::exitCode();
  // The screenshot is tried even after a failing code, and failing to save it makes the result 1.
  if (!options->screenshot.empty() && !SaveScreenshot(options->screenshot)) code = 1;
  return code;
}
