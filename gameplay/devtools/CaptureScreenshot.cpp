/*
 * Turns a key press into a coroutine that waits for the frame's end, makes the target folder and
 * only then writes the picture, logging the path on success.
 */
#include "gameplay/devtools/CaptureScreenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Input.h"
#include "engine/render/ScreenCapture.h"

void CaptureScreenshot::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::P)) CaptureScreen();
}

void CaptureScreenshot::CaptureScreen() {
  StartCoroutine(Capture());
}

std::string CaptureScreenshot::FilePath() const {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / screenshotPath /
          screenshotName)
      .string();
}

engine::Routine CaptureScreenshot::Capture() {
  // The key is read during Update, so the wait lets the capture take the frame once it is
  // complete.
  co_await engine::WaitForEndOfFrame{};
  const std::string path = FilePath();
  std::error_code error;
  // Passing an error_code makes a failure come back as a value instead of an exception; a folder
  // that already exists is not an error.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (error) {
    engine::Log::Error("screenshot: cannot make the folder of '{}': {}", path, error.message());
    co_return;
  }
  if (engine::ScreenCapture::CaptureScreenshot(path)) engine::Log::Info("saved: {}", path);
}
