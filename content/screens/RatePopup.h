#pragma once

namespace engine {
class Transform;
}
class RatePanel;

// The rate popup: five stars, the rate button group (shown once a star is chosen), the
// coin reward line and the decline button that shows after a while.
RatePanel& BuildRatePopup(engine::Transform& canvas);
