#pragma once

// What the menu hub asks of the subsystems built after it: the inventory's coin tab, the
// opponent search and the leaderboard. Each subsystem registers its own through Seam while it
// stands; until then this base reports the door closed, the hub hides its button, and a call
// that still arrives does nothing.
class MenuDoors {
 public:
  virtual ~MenuDoors() = default;

  // The inventory screen stands (position 10 of the menu's screens).
  virtual bool inventoryOpen() const { return false; }
  // Switches the shown inventory to its coin tab.
  virtual void ShowCoinTab() {}

  // The versus match and its leaderboard stand.
  virtual bool versusOpen() const { return false; }
  // Starts the opponent search.
  virtual void StartMatchSearch() {}
  // The leaderboard popup stands (also before the versus match does).
  virtual bool rankingOpen() const { return versusOpen(); }
  // Opens the leaderboard popup.
  virtual void OpenRanking() {}
};
