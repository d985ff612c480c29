#pragma once

namespace engine {
class Transform;
}
class DailySale;

// Builds the daily sale popup on `canvas` (the four offer places, the countdown to midnight
// and the close button) with its four cell templates, resting hidden. `homeCountdown` is the
// menu's own countdown label, kept by the sale.
DailySale& BuildDailySalePopup(engine::Transform& canvas, engine::Transform& homeCountdown);
