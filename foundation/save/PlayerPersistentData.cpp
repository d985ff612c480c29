#include "foundation/save/PlayerPersistentData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/save/Reminders.h"
#include "foundation/wiring/ServiceSlot.h"
#include "foundation/save/codec/IntArrayText.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/save/codec/RankingStamp.h"

using engine::PlayerPrefs;

namespace {

constexpr std::string_view kDefaultMoment = "2017:12:20:00:00:00";
constexpr std::string_view kDefaultDailyReward = "2017:12:20:-1";
constexpr std::string_view kDefaultRankingStamp = "6/18/2023 10:23:32 AM";
constexpr float kCoinStep = 0.02f;  // real seconds per label step

}  // namespace

PlayerPersistentData* PlayerPersistentData::instance() {
  return ServiceSlot<PlayerPersistentData>::FindOrAdopt();
}

void PlayerPersistentData::Awake() {
  if (!ServiceSlot<PlayerPersistentData>::Claim(*this, true)) return;
  if (CoinPane* pane = CoinPane::instance()) {
    coinTxt = pane->coinText;
    coinIcon = pane->coinIcon;
  } else {
    engine::Log::Warning("PlayerPersistentData: no coin pane in the loaded scenes");
  }
  SetCoinTxt(Coin());
}

void PlayerPersistentData::Start() {
  Reminders::Reschedule();
  today = LocalClock::LocalNow().date();
  LoadDailyDeal();
}

int PlayerPersistentData::Int(std::string_view key, int defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPersistentData::SetInt(std::string_view key, int value) {
  PlayerPrefs::SetInt(key, value);
}

// ---- coins ------------------------------------------------------------------------------

int PlayerPersistentData::Coin() const {
  const int coin = Int("Coin", 0);
  if (coin >= 0) return coin;
  SetInt("Coin", 0);
  return 0;
}

void PlayerPersistentData::SetCoin(int value) {
  const int old = Coin();
  OnCoinChange.Invoke(value);
  // Wide arithmetic: a change across the whole int range must not overflow.
  const long long change = static_cast<long long>(value) - old;
  constexpr long long kMax = std::numeric_limits<int>::max();
  ChangeCoin(static_cast<int>(std::clamp(change, -kMax, kMax)), old, true);
  SetInt("Coin", value);
  FoundationHooks::coinsStored().Invoke();
}

void PlayerPersistentData::ChangeCoin(int coinChange, int currentCoin, bool /*isSound*/) {
  StopCoroutine(coinAnimation_);
  coinAnimation_ = {};
  TextLabel* label = coinTxt.get();
  if (!label) return;
  const engine::GameObject& labelObject = label->gameObject();
  const engine::GameObject* pane = labelObject.parent() ? labelObject.parent() : &labelObject;
  if (!pane->activeInHierarchy()) {
    SetCoinTxt(currentCoin + coinChange);
    return;
  }
  coinAnimation_ =
      StartCoroutine(AnimateCoinLabel(std::abs(coinChange), currentCoin, coinChange > 0 ? 1 : -1));
}

void PlayerPersistentData::SetCoinTxt(int coin) {
  if (TextLabel* label = coinTxt.get()) label->SetText(std::to_string(coin));
}

engine::Routine PlayerPersistentData::AnimateCoinLabel(int coinChange, int currentCoin, int sign) {
  int shown = currentCoin;
  if (coinChange != 0 && coinVFX) {
    coinVFX->Stop();  // a new burst from the start of its cycle
    coinVFX->Play();
  }
  if (coinChange <= 9) {
    for (int i = 0; i < coinChange; ++i) {
      co_await engine::WaitForSecondsRealtime{kCoinStep};
      shown += sign;
      SetCoinTxt(shown);
    }
    co_return;
  }
  const int tenth = coinChange / 10;
  for (int step = 0; step < 10; ++step) {
    FoundationHooks::playEffect().Invoke("addCoin", 1.0f);
    co_await engine::WaitForSecondsRealtime{kCoinStep};
    shown += sign * (step < 9 ? tenth : coinChange - 9 * tenth);
    SetCoinTxt(shown);
  }
}

bool PlayerPersistentData::checkBuy(int price) {
  const int coin = Coin();
  if (coin < price) return false;
  SetCoin(coin - price);
  return true;
}

// ---- daily deal -------------------------------------------------------------------------

void PlayerPersistentData::LoadDailyDeal() {
  const auto stored = DecodeIntArray(PlayerPrefs::GetString("DailyDealBought"));
  if (stored.size() != dailyDealBought.size()) {
    ResetDailyDeal();
    return;
  }
  std::copy(stored.begin(), stored.end(), dailyDealBought.begin());
}

void PlayerPersistentData::SaveDailyDeal() {
  PlayerPrefs::SetString("DailyDealBought", EncodeIntArray(dailyDealBought));
}

void PlayerPersistentData::ResetDailyDeal() {
  dailyDealBought.fill(0);
  SaveDailyDeal();
}

// ---- dates ------------------------------------------------------------------------------

LocalDateTime PlayerPersistentData::Moment(std::string_view key, std::string_view defaultText) {
  if (auto moment = ParseMoment(PlayerPrefs::GetString(key, defaultText))) return *moment;
  return *ParseMoment(defaultText);
}

LocalDateTime PlayerPersistentData::RankingMoment(std::string_view key) {
  if (auto moment = ParseRankingStamp(PlayerPrefs::GetString(key, kDefaultRankingStamp)))
    return *moment;
  return *ParseRankingStamp(kDefaultRankingStamp);
}

LocalDateTime PlayerPersistentData::TicketTriggeredTime() const {
  return Moment("Ticket", kDefaultMoment);
}
void PlayerPersistentData::SetTicketTriggeredTime(const LocalDateTime& moment) {
  PlayerPrefs::SetString("Ticket", FormatMoment(moment));
}

LocalDateTime PlayerPersistentData::DailySpin() const {
  return Moment("DailySpin", kDefaultMoment);
}
void PlayerPersistentData::SetDailySpin(const LocalDateTime& moment) {
  PlayerPrefs::SetString("DailySpin", FormatMoment(moment));
}

DailyRewardStamp PlayerPersistentData::DailyReward() const {
  if (auto stamp = ParseDailyReward(PlayerPrefs::GetString("DailyReward", kDefaultDailyReward)))
    return *stamp;
  return *ParseDailyReward(kDefaultDailyReward);
}
void PlayerPersistentData::SetDailyReward(const DailyRewardStamp& stamp) {
  PlayerPrefs::SetString("DailyReward", FormatDailyReward(stamp));
}

LocalDateTime PlayerPersistentData::LastTimeUpdateRanking() const {
  return RankingMoment("TimeUpdateRanking");
}
void PlayerPersistentData::SetLastTimeUpdateRanking(const LocalDateTime& moment) {
  PlayerPrefs::SetString("TimeUpdateRanking", FormatRankingStamp(moment));
}

LocalDateTime PlayerPersistentData::LastTimeResetRanking() const {
  return RankingMoment("TimeResetRanking");
}
void PlayerPersistentData::SetLastTimeResetRanking(const LocalDateTime& moment) {
  PlayerPrefs::SetString("TimeResetRanking", FormatRankingStamp(moment));
}

// ---- values with rules of their own -----------------------------------------------------

int PlayerPersistentData::Energy() const {
  return Int("Energy", MAX_ENERGY);
}
void PlayerPersistentData::SetEnergy(int value) {
  SetInt("Energy", std::min(value, MAX_ENERGY));
}

std::string PlayerPersistentData::Name() const {
  if (std::string name = PlayerPrefs::GetString("Name"); !name.empty()) return name;
  return "player" + std::to_string(engine::Random::Range(1000000, 9999999));
}
void PlayerPersistentData::SetName(std::string_view name) {
  PlayerPrefs::SetString("Name", name);
}

std::string PlayerPersistentData::BotDollName() const {
  return PlayerPrefs::GetString("DollBotName", "DollBot");
}
void PlayerPersistentData::SetBotDollName(std::string_view name) {
  PlayerPrefs::SetString("DollBotName", name);
}

bool PlayerPersistentData::firstTime() {
  if (Int("firstTime", 0) != 0) return false;
  SetInt("firstTime", 1);
  return true;
}

::TutorialState PlayerPersistentData::TutorialState() const {
  return static_cast<::TutorialState>(Int("TutorialState", 0));
}
void PlayerPersistentData::SetTutorialState(::TutorialState state) {
  SetInt("TutorialState", static_cast<int>(state));
}
