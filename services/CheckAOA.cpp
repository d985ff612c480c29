/*
 * Passes the scene's start on to the facade; with none registered, nothing happens.
 */
#include "services/CheckAOA.h"

#include "services/VelmoBridge.h"

void CheckAOA::Start() {
  if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->ShowAoaOnStartUp();
}
