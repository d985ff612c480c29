/*
 * Makes one shared set of colours reachable through the service slot, which a later instance does
 * not take over.
 */
#include "foundation/widgets/ColorStorage.h"

#include "foundation/wiring/ServiceSlot.h"

ColorStorage* ColorStorage::Instance() {
  return ServiceSlot<ColorStorage>::registered();
}

void ColorStorage::Awake() {
  if (!Instance()) ServiceSlot<ColorStorage>::Register(*this);
}
