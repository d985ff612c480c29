// Packs the animation clips of content data files for the game (engine/animation/ClipPack.h):
// clipbake CONTENT_DIR OUT_DIR NAME... reads CONTENT_DIR/data/NAME.json and writes
// OUT_DIR/NAME.clips. The clips are those the game would parse from the JSON itself.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/animation/ClipPack.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/JsonReader.h"

namespace {

bool Bake(const std::filesystem::path& content, const std::filesystem::path& out,
          const std::string& name) {
  const auto text = engine::ReadFileText((content / "data" / (name + ".json")).string());
  const auto data = text ? engine::ReadJson(*text) : std::nullopt;
  if (!data) {
    std::fprintf(stderr, "clipbake: '%s' is no readable JSON file\n", name.c_str());
    return false;
  }
  const auto clips = engine::AnimationClip::ListFromJson(*data, name);
  const std::filesystem::path file = out / engine::clip_pack::FileName(name);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::string pack = engine::clip_pack::Encode(clips, engine::clip_pack::Fingerprint(*text));
  std::string error;
  if (!engine::WriteFileAtomically(file, pack, error)) {
    std::fprintf(stderr, "clipbake: cannot write '%s': %s\n", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: clipbake CONTENT_DIR OUT_DIR NAME...\n", stderr);
    return 2;
  }
  for (int i = 3; i < argc; ++i)
    if (!Bake(argv[1], argv[2], argv[i])) return 1;
  return 0;
}
