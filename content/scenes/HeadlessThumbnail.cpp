/*
 * Redraws a saved map's thumbnail by opening the map in the "editor" scene and having
 * ScreenshotHandler save the picture. The map is read before any scene is loaded, so a bad name or
 * an unreadable file leaves the running scene alone.
 */
#include "content/scenes/HeadlessThumbnail.h"

#include <fmt/format.h>

#include "content/scenes/EditorScene.h"
#include "content/scenes/PersistentServices.h"
#include "editor/MapFiles.h"
#include "editor/MapFollowUps.h"
#include "editor/ScreenshotHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "foundation/scenes/SceneLoadFollowUps.h"
#include "foundation/wiring/Seam.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

bool RewriteMapThumbnail(const std::string& name, std::string& error) {
  if (!MapFiles::IsPlainName(name)) {
    error = fmt::format("'{}' is not a map name (a plain file name)", name);
    return false;
  }
  auto map = MapFiles::Read(name);
  if (!map) {
    error = fmt::format("there is no readable map '{}' in {}", name, MapFiles::FolderPath());
    return false;
  }
  EnsurePersistentServices();
  RegisterMapScenes();
  MapFollowUps::SetCurrentMap(std::move(*map));
  engine::SceneManager::LoadScene("editor");
  engine::Engine& engine = engine::Engine::Current();
  // The order counts: one frame lets the scene stand before the map is built into it, and another
  // steps the built map before the picture is saved.
  engine.Frame(kFrame);
  Seam<SceneLoadFollowUps>::current().BuildChosenMap(true);
  engine.Frame(kFrame);
  ScreenshotHandler* thumbnails = ScreenshotHandler::instance();
  if (!thumbnails || !thumbnails->SaveImage()) {
    error = fmt::format("cannot write {}", MapFiles::ThumbnailPath(name));
    return false;
  }
  return true;
}
