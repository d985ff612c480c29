/*
 * Turns a slot number into a PNG path below the persistent data folder (slot 3 ends in "/Custom
 * Face/face3.png") and writes faces there, from a texture or from bytes already encoded.
 */
#include "foundation/save/CustomFaceFiles.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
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

// The writer fills `error` on failure, and only this path logs it here.
bool CustomFaceFiles::SaveEncoded(std::span<const std::uint8_t> png, int slot) {
  std::string error;
  if (engine::WriteFileAtomically(PathOf(slot), png, error)) return true;
  engine::Log::Error("custom face {} not saved ({}); the file is left as it was", slot, error);
  return false;
}
