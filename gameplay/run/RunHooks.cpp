/*
 * Each event is a static inside its accessor, built on the first call and shared by all later
 * callers. Subscriber and raiser therefore reach the same object whichever comes first, with no
 * initialisation order between source files to mind. The accessors return references, so callers
 * work on the shared event itself.
 */
#include "gameplay/run/RunHooks.h"

#include "gameplay/props/Level.h"
#include "gameplay/props/UnlockMission.h"

engine::Event<>& RunHooks::showRatePanel() {
  static engine::Event<> event;
  return event;
}

engine::Event<const UnlockMission&, int, bool>& RunHooks::showMission() {
  static engine::Event<const UnlockMission&, int, bool> event;
  return event;
}

engine::Event<>& RunHooks::refreshTrialLabel() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& RunHooks::clearKitChoice() {
  static engine::Event<> event;
  return event;
}

engine::Event<bool>& RunHooks::showCoinBar() {
  static engine::Event<bool> event;
  return event;
}

engine::Event<SHOP_TYPE, bool>& RunHooks::openItemPicker() {
  static engine::Event<SHOP_TYPE, bool> event;
  return event;
}

engine::Event<Level&>& RunHooks::levelSpawned() {
  static engine::Event<Level&> event;
  return event;
}

engine::Event<bool>& RunHooks::propsView() {
  static engine::Event<bool> event;
  return event;
}
