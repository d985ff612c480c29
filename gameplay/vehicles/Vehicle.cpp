#include "gameplay/vehicles/Vehicle.h"

void Vehicle::StartMoving(float /*amount*/, Doll& /*doll*/) {
  running = true;
}

void Vehicle::StopMoving() {
  running = false;
}
