#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/daily/DailyDeals.h"

// One offer cell of the daily sale: fills itself from its offer, pays (coins or a rewarded
// ad) and grants it once a day. The kinds below show the offer's amounts.
class DailySaleChildUI : public engine::Component {
 public:
  int ID = 0;  // the offer's place, 0 to 3
  InfoSale dataDailySale;
  // Set on the template.
  std::array<engine::Ref<engine::GameObject>, 2> buyBtn;  // by eTypeSale
  engine::Ref<engine::GameObject> lockObj;                // marks a taken offer
  engine::Ref<engine::Text> coinTxt;                      // the coin price

  virtual void Init(int id, const InfoSale& info);
  // Pays for the offer and grants it; nothing when it is taken or cannot be bought.
  void PressedBuyBtn();
  // Grants the offer and marks it taken.
  void Collect();
  // The offer's bought flag is set.
  bool taken() const;
};

class DailySaleChildCoin : public DailySaleChildUI {
 public:
  engine::Ref<engine::Text> coinAmountTxt;
  void Init(int id, const InfoSale& info) override;
};

class DailySaleChildItem : public DailySaleChildUI {
 public:
  engine::Ref<engine::Image> spriteIcon;
  engine::Ref<engine::Text> amountTxt;
  std::array<std::shared_ptr<engine::Sprite>, 3> icon;  // the three kits
  void Init(int id, const InfoSale& info) override;
};

class DailySaleChildAllItem : public DailySaleChildUI {
 public:
  std::array<engine::Ref<engine::Text>, 3> itemAmountTxts;
  void Init(int id, const InfoSale& info) override;
};

// Also the cell of an Energy offer.
class DailySaleChildItemAndCoin : public DailySaleChildUI {
 public:
  std::vector<engine::Ref<engine::Text>> amountTxt;  // one per amount; the fourth the coins
  void Init(int id, const InfoSale& info) override;
};
