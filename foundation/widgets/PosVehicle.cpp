/*
 * Writes the fixed height again every frame and keeps x, so other code can move the rectangle
 * sideways but not lastingly up or down.
 */
#include "foundation/widgets/PosVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kVehicleY = -63.0f;

}  // namespace

void PosVehicle::Update() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kVehicleY});
}
