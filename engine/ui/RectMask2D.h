#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below it to its rectangle (the
// screen-aligned bounds of it, when rotated).
class RectMask2D final : public Component {};

}  // namespace engine
