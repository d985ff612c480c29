/*
 * Chooses once, at waking, which side of the screen the canvas scaler follows; later size changes
 * are not picked up here.
 */
#include "foundation/widgets/CanvasAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

void CanvasAdapter::Awake() {
  auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // At 0.5625, 1080 × 1920 is not above the threshold and matches the width, while 1536 × 2048
  // (0.75) matches the height. A height of 0 skips the division.
  scaler->matchWidthOrHeight = height > 0.0f && width / height > threshold() ? 1.0f : 0.0f;
}
