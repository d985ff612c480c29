#pragma once

#include "engine/core/Component.h"

// The base of list cells that carry data (a level card, for instance).
class GridItem : public engine::Component {};
