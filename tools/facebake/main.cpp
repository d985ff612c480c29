// Encodes the default faces as the PNG files a first launch writes into the custom-face slots:
// facebake CONTENT_DIR OUT_DIR rasterises each face's art and saves it under OUT_DIR. The
// bytes are those the game would encode itself (the same rasteriser and encoder).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/scenes/DefaultFaces.h"
#include "engine/render/Texture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: facebake CONTENT_DIR OUT_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path content = argv[1], out = argv[2];
  int slot = 0;
  for (const char* art : default_faces::kArt) {
    const auto face = engine::Texture::LoadSvgFile((content / art).string(), default_faces::kSize,
                                                   default_faces::kSize);
    const std::filesystem::path file = out / default_faces::BakedName(slot++);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!face || !face->SavePNG(file.string())) {
      std::fprintf(stderr, "facebake: cannot make '%s' from '%s'\n", file.c_str(), art);
      return 1;
    }
  }
  return 0;
}
