/*
 * Gives each test an engine of its own over known global state. The members come first, so the
 * temporary folder and the log capture exist before the constructor body resets the engine's
 * static settings and then builds the engine. The destructor goes the other way: the engine first,
 * then the static lists, and the log capture and folder last, as members.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace testing_support {

TempDir::TempDir() {
  // mkdtemp overwrites the X's in place; on failure path_ stays empty and the destructor removes
  // nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "tumbra-test-XXXXXX").string();
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  // The callback holds this, so the destructor must clear it before lines_ goes.
  engine::Log::SetCapture(
      [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  engine::Log::SetEnabled(std::getenv("TUMBRA_TEST_LOG") != nullptr);
}

LogCapture::~LogCapture() {
  engine::Log::SetCapture({});
  engine::Log::SetEnabled(true);
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

EngineTest::EngineTest() {
  engine::Application::SetContentPath(TUMBRA_CONTENT_DIR);
  engine::Application::SetPersistentDataPath(dataDir_.path());
  engine::Application::SetSystemLanguageOverride("English");
  engine::Application::ResetQuit();
  engine::Random::InitState(1234);
  engine::SceneManager::ClearBuildList();
  engine::Resources::ClearRegistered();
  engine_ = std::make_unique<engine::Engine>();
}

EngineTest::~EngineTest() {
  engine_.reset();
  engine::SceneManager::ClearBuildList();
  engine::Resources::ClearRegistered();
  engine::Application::SetSystemLanguageOverride("");
}

void EngineTest::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) engine_->Frame(dt);
}

void EngineTest::Relaunch() {
  // The old engine is destroyed before the new one is built; assigning directly would have both
  // alive at once.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>();
}

}  // namespace testing_support
