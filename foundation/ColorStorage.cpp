/*
 * Registers the first instance to wake; a later one leaves a filled slot alone.
 */
#include "foundation/ColorStorage.h"

#include "foundation/ServiceSlot.h"

ColorStorage* ColorStorage::Instance() {
  return ServiceSlot<ColorStorage>::registered();
}

void ColorStorage::Awake() {
  if (!Instance()) ServiceSlot<ColorStorage>::Register(*this);
}
