#pragma once

#include "engine/core/Component.h"

// Marks the run's pause panel; the panel's buttons do the work.
class PauseUIController : public engine::Component {};
