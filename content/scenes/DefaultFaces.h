#pragma once

#include <string>

// The faces a new profile finds in custom-face slots 0 and 1: SVG art rasterised at kSize
// pixels. The build also encodes each as a PNG file (tools/facebake), so that a first launch
// writes those bytes instead of rasterising and encoding the art.
namespace default_faces {

inline constexpr int kSize = 256;
inline constexpr const char* kArt[] = {"art/faces/face0.svg", "art/faces/face1.svg"};

// The build's PNG of slot `slot`'s face, relative to the folder it bakes into.
inline std::string BakedName(int slot) {
  return "faces/face" + std::to_string(slot) + ".png";
}

}  // namespace default_faces
