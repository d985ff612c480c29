/*
 * Prepares the folders, default faces and reset time that a new player needs. Awake checks the
 * flag and calls RunSetUp, which stops at the first step that fails and reports it by returning
 * false. WriteDefaultFace then chooses, slot by slot, between a ready PNG and encoding the
 * texture.
 */
#include "foundation/boot/FirstTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"
#include "foundation/save/CustomFaceFiles.h"
#include "foundation/save/codec/DeviceDateTimeText.h"
#include "foundation/save/codec/LocalClock.h"

namespace {

bool CreateFolder(const std::string& path) {
  std::error_code ec;
  // An existing folder is no error here, so a repeated run passes; a real failure comes back in ec
  // instead of being thrown.
  std::filesystem::create_directories(path, ec);
  if (ec) engine::Log::Error("First run: cannot create '{}': {}", path, ec.message());
  return !ec;
}

// The bytes of the PNG file at `path` when it is whole and declares `size`; none otherwise.
std::optional<std::vector<std::uint8_t>> ReadPng(const std::string& path, glm::ivec2 size) {
  auto bytes = engine::ReadFileBytes(path);
  // A file that is cut short or made for another size is refused, and the caller encodes the
  // texture instead.
  if (!bytes || !engine::WholeImageFile(*bytes) || engine::DeclaredImageSize(*bytes) != size)
    return std::nullopt;
  return bytes;
}

}  // namespace

void FirstTime::Awake() {
  if (engine::PlayerPrefs::GetInt("IsFirstPlay", 0) != 0) return;
  if (!RunSetUp()) {
    engine::Log::Error("First run set-up did not finish; it runs again at the next launch");
    return;
  }
  engine::PlayerPrefs::SetInt("IsFirstPlay", 1);
}

bool FirstTime::RunSetUp() const {
  const std::string& data = engine::Application::persistentDataPath();
  if (!CreateFolder(data + "/Map Editor") || !CreateFolder(CustomFaceFiles::FolderPath()))
    return false;
  // An empty list passes, but an empty entry in it fails the set-up. If slot 1 fails, slot 0 stays
  // on disk and is written again by the next run.
  for (std::size_t slot = 0; slot < defaultCustomFaces.size(); ++slot) {
    if (!WriteDefaultFace(slot)) {
      engine::Log::Error("First run: default face {} was not written", slot);
      return false;
    }
  }
  engine::PlayerPrefs::SetString("LastTimeResetMissionProgress",
                                 FormatDeviceDateTime(LocalClock::LocalNow()));
  return true;
}

bool FirstTime::WriteDefaultFace(std::size_t slot) const {
  const auto& face = defaultCustomFaces[slot];
  if (!face) return false;
  // The PNG list may be shorter than the face list: with three faces and one PNG, slots 1 and 2 go
  // straight to Save.
  if (slot < defaultCustomFacePngs.size())
    if (const auto png = ReadPng(defaultCustomFacePngs[slot], {face->width(), face->height()}))
      return CustomFaceFiles::SaveEncoded(*png, static_cast<int>(slot));
  return CustomFaceFiles::Save(*face, static_cast<int>(slot));
}
