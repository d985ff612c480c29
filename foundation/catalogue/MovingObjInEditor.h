#pragma once

#include "engine/core/Component.h"

// The motion of a placed object (a saw's spin, a piston's stroke): the map editor keeps it
// switched off while the object is edited and switches it on when the map is played.
class MovingObjInEditor : public engine::Component {};
