#pragma once

// The door to the coin shop (the inventory's coin tab), for every screen that finds the
// player short of coins and for scene switching, which shows or hides the shop's open
// button. The inventory registers its own through Seam while it stands; until then the door
// reports closed, a shortfall is told by a toast alone, and the other calls do nothing.
class CoinShopDoor {
 public:
  virtual ~CoinShopDoor() = default;

  // The coin shop stands and can be shown.
  virtual bool open() const { return false; }
  // Shows the coin shop (the inventory opened on its coin tab).
  virtual void ShowCoinTab() {}
  // Whether the coins cover `price`; when they do not, the player is told and, where the
  // shop stands, taken to it.
  virtual bool CheckEnoughCoin(int price);
  // Shows or hides the coin shop's open button.
  virtual void ShowShopOpenButton(bool /*shown*/) {}
};
