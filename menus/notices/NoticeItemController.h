#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/wiring/Singleton.h"

class DotNoticeItem;

// Which items the player could buy now (affordable, not owned, not a reward-only item), from
// a price table of every doll, vehicle, prop and level; the dots on the menu's buttons show
// the kinds that have one. Refreshed when it starts and on every stored coin change. Set
// canDestroyOnLoad: its dots belong to the menu scene.
class NoticeItemController : public Singleton<NoticeItemController> {
 public:
  // Item key and coin price, in the order the catalogue lists them.
  std::vector<std::pair<std::string, int>> itemStringPrice;
  std::vector<engine::Ref<DotNoticeItem>> dots;
  bool canBuyDoll = false, canBuyVehicle = false, canBuyLevel = false, canBuyProp = false;

  void Awake() override;
  void Start() override;

  // One entry per doll, vehicle and prop of the catalogue's pools and per level.
  void SetUpItemString();
  // The keys of the table that can be bought now.
  std::vector<std::string> itemStringsCanBuy() const;
  bool CheckItemStringCanBuy(std::string_view itemString) const;
  // Refreshes the four flags and the dots.
  void ShowPathToItem();

  void Register(DotNoticeItem& dot);
  void Unregister(const DotNoticeItem& dot);

  // The number formed by all the digits of a key ("DOLL12": 12), 0 without digits.
  static int KeyNumber(std::string_view key);

 private:
  void ShowDot(DotNoticeItem& dot) const;
};
