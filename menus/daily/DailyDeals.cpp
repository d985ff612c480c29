/*
 * Turns the deals JSON into offers and works out what an offer grants and costs. Parsing replaces
 * bad data instead of stopping: a refused offer stays an Energy one with an empty price, which
 * Prize turns into nothing and CoinPrice rejects. The position of a number in `amounts` carries
 * its meaning, so parsing and Prize must agree on the order. Deal picks a day's entry from the
 * parsed list.
 */
#include "menus/daily/DailyDeals.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace {

constexpr long long kDay = 86400;

InfoSale OfferFromJson(const nlohmann::json& json) {
  InfoSale offer;
  offer.eTypeDailySale = eTypeDailySale::Energy;  // grants nothing unless read
  if (!json.is_object()) return offer;
  // The -1 fallback lies outside both enums, so a field that cannot be read is refused by the same
  // range check as an unknown number.
  const int kind = engine::JsonInteger<int>(json.value("eTypeDailySale", nlohmann::json()), -1);
  const int pay = engine::JsonInteger<int>(json.value("eTypeSale", nlohmann::json()), -1);
  if (kind < 0 || kind > static_cast<int>(eTypeDailySale::Energy) || pay < 0 ||
      pay > static_cast<int>(eTypeSale::RewardAds)) {
    engine::Log::Warning("daily sale: an offer of unknown kind {} or price kind {} is left out",
                         kind, pay);
    return offer;
  }
  offer.eTypeDailySale = static_cast<eTypeDailySale>(kind);
  offer.eTypeSale = static_cast<eTypeSale>(pay);
  // A bad amount is stored as 0 instead of being skipped, so that the amounts after it keep their
  // index.
  if (const auto amounts = json.find("amounts"); amounts != json.end() && amounts->is_array())
    for (const auto& amount : *amounts)
      offer.amounts.push_back(std::max(0, engine::JsonInteger<int>(amount, 0)));
  if (const auto price = json.find("price"); price != json.end() && price->is_string())
    offer.price = price->get<std::string>();
  return offer;
}

}  // namespace

int InfoSale::Amount(std::size_t index) const {
  return index < amounts.size() ? amounts[index] : 0;
}

int InfoSale::ItemKit() const {
  // Amounts {0, 2, 5} give kit index 1: the first filled one wins and later ones are ignored.
  for (int i = 0; i < DailyPrize::kKitKinds; ++i)
    if (Amount(static_cast<std::size_t>(i)) >= 1) return i;
  return -1;
}

DailyPrize InfoSale::Prize() const {
  DailyPrize prize;
  switch (eTypeDailySale) {
    case ::eTypeDailySale::Coin:
      prize.coins = Amount(0);
      break;
    case ::eTypeDailySale::Item:
      if (const int kit = ItemKit(); kit >= 0)
        prize.kits[static_cast<std::size_t>(kit)] = Amount(static_cast<std::size_t>(kit));
      break;
    case ::eTypeDailySale::ItemAndCoin:
      // Only the coins are set here; the next case fills the kits. Amounts {1, 2, 3, 500} give 500
      // coins and kits 1, 2 and 3.
      prize.coins = Amount(3);
      [[fallthrough]];
    case ::eTypeDailySale::AllItem:
      for (std::size_t i = 0; i < prize.kits.size(); ++i) prize.kits[i] = Amount(i);
      break;
    case ::eTypeDailySale::Energy:
      break;
  }
  return prize;
}

std::optional<int> InfoSale::CoinPrice() const {
  int value = 0;
  const char* first = price.data();
  const char* last = first + price.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "200" gives 200, while "200x", "-5", an empty price and a
  // number too large for int give none.
  if (price.empty() || error != std::errc() || end != last || value < 0) return std::nullopt;
  return value;
}

std::shared_ptr<ScriptableObjectDailyDeal> ScriptableObjectDailyDeal::FromJson(
    const nlohmann::json& json) {
  auto asset = std::make_shared<ScriptableObjectDailyDeal>();
  const auto deals = json.is_object() ? json.find("dataDailySales") : json.end();
  if (deals == json.end() || !deals->is_array()) {
    engine::Log::Warning("daily sale: the deals are missing");
    return asset;
  }
  for (const auto& entry : *deals) {
    DataDailySale deal;
    const auto offers = entry.is_object() ? entry.find("infoSales") : entry.end();
    if (offers != entry.end() && offers->is_array())
      for (std::size_t i = 0; i < deal.infoSales.size() && i < offers->size(); ++i)
        deal.infoSales[i] = OfferFromJson((*offers)[i]);
    // A malformed entry still adds a deal with default offers, so the deals after it keep their
    // numbers.
    asset->dataDailySales.push_back(std::move(deal));
  }
  return asset;
}

const DataDailySale* ScriptableObjectDailyDeal::Deal(int number) const {
  if (dataDailySales.empty()) return nullptr;
  const int count = static_cast<int>(dataDailySales.size());
  // The remainder of a negative number is negative in C++, hence the added count: with five deals,
  // 7 gives 2 and -1 gives 4. The pointer leads into the vector and is valid only until that
  // changes.
  return &dataDailySales[static_cast<std::size_t>(((number % count) + count) % count)];
}

long long SecondsToMidnight(long long todaySeconds, long long nowSeconds) {
  // With today at 1000 and now at 87000, 400 seconds are left; more than a day past `today` gives
  // 0.
  return std::max(0LL, kDay - (nowSeconds - todaySeconds));
}
