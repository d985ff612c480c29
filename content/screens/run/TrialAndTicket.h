#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}
class IngameRefs;
class Recycled_IngameShopUI;

// The free-trial offer (a popup with the item's icon, the offer text and the watch and no
// buttons) and the trial's status line (hung from the top at `statusAt`), which applies the
// item through `picker`.
void BuildTrialOffer(engine::Transform& canvas, Recycled_IngameShopUI& picker,
                     glm::vec2 statusAt = {0.0f, -330.0f});
// The vehicle ticket's display beside the vehicle button in `row`: a badge with the time left
// that starts a granted ticket when tapped (the tutorial's reference freeVehicleTicket).
void BuildTicketDisplay(engine::Transform& row, IngameRefs& refs);
