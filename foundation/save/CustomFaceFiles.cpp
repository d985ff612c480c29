#include "foundation/save/CustomFaceFiles.h"

#include "engine/core/Application.h"
#include "engine/render/Texture.h"

std::string CustomFaceFiles::FolderPath() {
  return engine::Application::persistentDataPath() + kFolder;
}

std::string CustomFaceFiles::PathOf(int slot) {
  return FolderPath() + "/face" + std::to_string(slot) + ".png";
}

bool CustomFaceFiles::Save(const engine::Texture& texture, int slot) {
  return texture.SavePNG(PathOf(slot));
}
