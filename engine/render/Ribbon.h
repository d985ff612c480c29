#pragma once

#include <glm/glm.hpp>
#include <span>

#include "engine/render/Gradient.h"

namespace engine {

class DrawContext;
struct CameraView;

// Draws a flat strip through world points, as wide (world units) as the line from
// `startWidth` at the first point to `endWidth` at the last, coloured along it by `colors`.
void DrawRibbon(DrawContext& context, const CameraView& view, std::span<const glm::vec3> points,
                float startWidth, float endWidth, const Gradient& colors);

}  // namespace engine
