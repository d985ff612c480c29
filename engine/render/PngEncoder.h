#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// RGBA pixels, rows from the top, as a PNG file in memory. Fast compression: these are
// screenshots and pictures the game writes while it plays. Empty, with `error` set, on failure.
std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int width, int height,
                                    std::string& error);

}  // namespace engine
