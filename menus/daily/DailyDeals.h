#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "menus/daily/DailyPrize.h"

// What an offer of the daily sale gives.
enum class eTypeDailySale { Coin = 0, Item = 1, ItemAndCoin = 2, AllItem = 3, Energy = 4 };
// How it is paid.
enum class eTypeSale { Coin = 0, RewardAds = 1 };

// One offer: its kind, amounts, price kind and price (a whole number of coins as text).
struct InfoSale {
  ::eTypeDailySale eTypeDailySale = ::eTypeDailySale::Coin;
  std::vector<int> amounts;
  ::eTypeSale eTypeSale = ::eTypeSale::Coin;
  std::string price;

  // What the offer grants: Coin amounts[0] coins; Item the first of amounts[0..2] that is 1
  // or more, of that kit; ItemAndCoin the three kits and amounts[3] coins; AllItem the
  // three kits; Energy nothing. Missing amounts count as 0.
  DailyPrize Prize() const;
  // The coin price; none when it is not a whole number from 0 up (the offer cannot be
  // bought then).
  std::optional<int> CoinPrice() const;
  // The amount at `index`, 0 when there is none.
  int Amount(std::size_t index) const;
  // The kit index (0 to 2) an Item offer gives, -1 when none.
  int ItemKit() const;
};

// One day's deal: four offers.
struct DataDailySale {
  static constexpr std::size_t kOffers = 4;
  std::array<InfoSale, kOffers> infoSales{};
};

// The settings asset of the deals, read from content "SO/ScriptableObjectDailyDeal":
// {"dataDailySales": [{"infoSales": [{"eTypeDailySale": 0, "amounts": [500], "eTypeSale": 0,
// "price": "200"}, ...]}, ...]}. An offer with an unknown kind is left unbuyable (an Energy
// offer paid by an empty price), a deal with fewer offers keeps empty ones.
class ScriptableObjectDailyDeal {
 public:
  std::vector<DataDailySale> dataDailySales;

  static std::shared_ptr<ScriptableObjectDailyDeal> FromJson(const nlohmann::json& json);
  // The deal of a day's number; a number outside the list wraps into it. Null when none.
  const DataDailySale* Deal(int number) const;
};

// Whole seconds from `now` to the midnight after `today` (both seconds on one clock), at
// least 0.
long long SecondsToMidnight(long long todaySeconds, long long nowSeconds);
