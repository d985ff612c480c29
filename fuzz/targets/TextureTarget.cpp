#include "engine/render/Texture.h"
#include "fuzz/targets/FuzzTargets.h"

namespace fuzz {

// The input is a picture file. An SVG is also made at a size taken from its first bytes
// (0 to 65535 a side, so the cap on the side is tried too). Pictures decode on demand: their
// pixels are read so that the decoders run, not only the header checks.
void FuzzTexture(Bytes input) {
  if (const auto image = engine::Texture::LoadImage(input)) image->rawPixels();
  if (input.size() < 4) return;
  const int width = input[0] | (input[1] << 8);
  const int height = input[2] | (input[3] << 8);
  if (const auto svg = engine::Texture::LoadSvg(input.subspan(4), width, height)) svg->rawPixels();
}

}  // namespace fuzz
