#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class RectTransform;

// Marks a root canvas as a modal layer: it draws above every canvas and the immediate-mode
// pass, and while it is active it takes every pointer, whether or not one of its own
// targets is hit (stand-ins for full-screen ads and consent forms).
class ModalLayer final : public Component {
 public:
  // Sorting order of the layers made by Create (above any ordinary canvas's).
  static constexpr int kSortingOrder = 30000;

  // A new modal layer: a root canvas on the reference resolution with a full-screen backdrop
  // of `backdrop`; returns the canvas's RectTransform, to build the layer's content under.
  static RectTransform& Create(std::string name, Color backdrop = {0.0f, 0.0f, 0.0f, 0.6f});
};

}  // namespace engine
