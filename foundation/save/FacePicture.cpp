/*
 * Turns a picked path into a texture, or into a refusal that carries a toast for the player and
 * logs a technical reason. The checks run from cheap to costly: file size, then the sides read
 * from the header, and the image loader only last. Each check returns at once, so later steps can
 * rely on the earlier ones.
 */
#include "foundation/save/FacePicture.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"

namespace {

FacePicture Refused(std::string toast, const std::string& path, const char* why) {
  engine::Log::Warning("custom face: '{}' refused: {}", path, why);
  return {nullptr, std::move(toast)};
}

}  // namespace

FacePicture FacePicture::Load(const std::string& path) {
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(path, error);
  const std::uintmax_t bytes = regular ? std::filesystem::file_size(path, error) : 0;
  // `error` is tested after both calls, so a failed size query is refused here too.
  if (!regular || error) return Refused("This picture cannot be read", path, "not a file");
  if (bytes > kMaxFileBytes) return Refused("This picture is too large", path, "file too large");
  const auto data = engine::ReadFileBytes(path);
  if (!data) return Refused("This picture cannot be read", path, "read failed");
  const auto declared = engine::DeclaredImageSize(*data);
  if (!declared) return Refused("Only PNG or JPEG pictures can be used", path, "not PNG or JPEG");
  // A side of 4096 passes; 4097 is refused.
  if (declared->x < 1 || declared->y < 1 || declared->x > kMaxSide || declared->y > kMaxSide)
    return Refused("This picture is too large", path, "sides out of range");
  auto texture = engine::Texture::LoadImage(*data);
  if (!texture) return Refused("This picture cannot be read", path, "damaged");
  return {std::move(texture), {}};
}
