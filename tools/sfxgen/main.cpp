// sfxgen: synthesises the game's sounds into a folder as 22050 Hz mono 16-bit WAV files.
//   sfxgen <folder> [name...]   (all sounds when no names are given)
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/audio/WavCodec.h"
#include "tools/sfxgen/Sounds.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sfxgen <folder> [name...]\n");
    return 2;
  }
  const std::string folder = argv[1];
  int written = 0;
  for (const SoundRecipe& recipe : GameSounds()) {
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || std::string_view(argv[i]) == recipe.name;
    if (!wanted) continue;
    const auto bytes = engine::WavCodec::Encode(sfx::ToPcm(recipe.make()));
    const std::string path = folder + "/" + recipe.name + ".wav";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-14s %7zu bytes\n", recipe.name, bytes.size());
    ++written;
  }
  if (written == 0) {
    std::fprintf(stderr, "sfxgen: no such sound\n");
    return 2;
  }
  return 0;
}
