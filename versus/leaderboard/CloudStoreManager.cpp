/*
 * Connects the saved player data with a leaderboard store, either the local file or a server.
 * Awake picks the store, Start does the upkeep whose times are kept in the save, and the write
 * methods send a fresh CurrentUser each time. GetDataUser passes the store's rows through
 * BuildPage, which numbers them, finds the player's own row and may trigger a rewrite of the
 * player's document. Store completions arrive later, so they must not assume this object still
 * exists.
 */
#include "versus/leaderboard/CloudStoreManager.h"

#include <chrono>
#include <random>
#include <utility>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "versus/leaderboard/Country.h"
#include "versus/leaderboard/EmbeddedLeaderboardStore.h"
#include "versus/leaderboard/InstallId.h"
#include "versus/leaderboard/LeaderboardSettings.h"
#include "versus/leaderboard/ServerLeaderboardStore.h"
#include "versus/leaderboard/rules/BoardRules.h"

namespace {

using std::chrono::hours;

// The board's own draws (seeded cups, drift), apart from the game's seeded source so that
// a run plays the same with or without a board.
board_rules::RandomRange BoardRandom() {
  // Shared, because copying a std::function copies its captures: with the generator held by value,
  // each copy would replay the same draws.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](int low, int high) {
    // The upper bound is exclusive, so 10 to 13 draws 10, 11 or 12. An empty range returns low, as
    // the distribution needs its lower bound not above its upper one.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(*engine);
  };
}

int GameRandom(int low, int high) {
  return engine::Random::Range(low, high);
}

// Logs a write's outcome: `success` when done, the error otherwise.
LeaderboardStore::Done LogWrite(std::string success) {
  return [success = std::move(success)](const std::optional<BoardError>& error) {
    if (error)
      engine::Log::Warning("Error {}: {}", success, error->message);
    else
      engine::Log::Info("{}", success);
  };
}

}  // namespace

void CloudStoreManager::Awake() {
  Singleton::Awake();
  // A duplicate instance stops here, before it can open a second store.
  if (!isInstance()) return;
  if (!store_) MakeStore();
  if (const auto country = Country::FromEnvironment()) currentCountryCode = country->countryCode;
}

void CloudStoreManager::MakeStore() {
  const std::string& url = LeaderboardSettings::current().serverUrl;
  if (url.empty()) {
    const std::filesystem::path dir = engine::Application::persistentDataPath();
    store_ = std::make_unique<EmbeddedLeaderboardStore>(dir / EmbeddedLeaderboardStore::kFileName,
                                                        InstallId(), BoardRandom());
  } else {
    store_ = std::make_unique<ServerLeaderboardStore>(url);
  }
}

void CloudStoreManager::SetStore(std::unique_ptr<LeaderboardStore> store) {
  store_ = std::move(store);
}

// Builds the store on first use, so a call that comes before Awake still finds one.
LeaderboardStore& CloudStoreManager::store() {
  if (!store_) MakeStore();
  return *store_;
}

// The time marks are compared with the clock when the component starts, not while the game runs,
// so a long session drifts the board at most once. Without a save nothing is done, as there is
// nowhere to keep the marks.
void CloudStoreManager::Start() {
  if (!isInstance()) return;
  PlayerPersistentData* data = PlayerPersistentData::instance();
  if (!data) return;
  const auto now = LocalClock::Now();
  if (now - data->LastTimeResetRanking().ToTimePoint() >= hours(24 * 30))
    data->SetLastTimeResetRanking(LocalClock::LocalNow());
  if (now - data->LastTimeUpdateRanking().ToTimePoint() >= hours(1)) {
    store().DriftIfDue([](const std::optional<BoardError>& error) {
      if (error) engine::Log::Warning("Error load ranking {}", error->message);
    });
    data->SetLastTimeUpdateRanking(LocalClock::LocalNow());
  }
  // The flag in the save spares later runs the request; the embedded store also keeps its own
  // mark, so a new save on an old board does not seed it twice.
  if (data->createUsersRanking() == 0) {
    store().SeedOnce(LogWrite("Create Users Ranking"));
    data->SetCreateUsersRanking(1);
  }
}

User CloudStoreManager::CurrentUser() const {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  if (!data) return User(currentCountryCode, "player", 0);
  return User(currentCountryCode, board_rules::SanitiseName(data->Name()), data->PlayerCup());
}

void CloudStoreManager::CreateDataUser() {
  store().WriteOwn(CurrentUser(), LogWrite("Create New User"));
}

void CloudStoreManager::UpdateDataUser(const std::vector<std::string>& fields) {
  store().MergeOwn(CurrentUser(), fields, LogWrite("Update Data User"));
}

// An empty country and no country differ here: a missing field becomes "", while a field stored as
// none stays none. BuildPage relies on this to spot an own document that needs rewriting.
User CloudStoreManager::RowFromDocument(const BoardDocument& d) {
  if (d.name && d.amountCup)
    return User(d.hasCountry ? d.country : std::optional<std::string>(""), d.name, *d.amountCup);
  if (d.name) return User("", d.name, 0);
  if (d.amountCup)
    return User("", "player" + std::to_string(GameRandom(100000, 999999)), *d.amountCup);
  return User(std::nullopt, std::nullopt, 0);
}

RankingPage CloudStoreManager::BuildPage(const std::vector<BoardRow>& rows) {
  RankingPage page;
  std::optional<int> cupsOfLast;
  bool rewrite = false;
  int place = 0;
  for (const BoardRow& row : rows) {
    User user = RowFromDocument(row.document);
    ++place;
    if (row.own && !page.ownListed) {
      // Copied, because user is still read below and then moved into the rows.
      page.own = {place, user};
      page.ownListed = true;
      rewrite = !user.country.has_value();
    }
    // Set only when the list is full. For a shorter list it stays empty, and EstimatePlace is told
    // that there is no last place to compare with.
    if (place == board_rules::kTopCount) cupsOfLast = user.amountCup;
    page.rows.push_back({place, std::move(user)});
  }
  // The rewrite goes out after the loop; the page being built still shows the document as it was
  // read.
  if (rewrite) CreateDataUser();
  if (!page.ownListed) {
    const User me = CurrentUser();
    page.own = {board_rules::EstimatePlace(me.amountCup, cupsOfLast, GameRandom), me};
  }
  return page;
}

void CloudStoreManager::GetDataUser(std::function<void(const RankingPage&)> done,
                                    std::function<void(const BoardError&)> failed) {
  const engine::Ref<CloudStoreManager> self(*this);
  store().ReadTop([self, done = std::move(done), failed = std::move(failed)](
                      const std::variant<std::vector<BoardRow>, BoardError>& result) {
    // Failure is handled before the check on self, so the caller hears of it even when this object
    // is gone. A success needs the object to build the page and is dropped without it.
    if (const auto* error = std::get_if<BoardError>(&result)) {
      engine::Log::Warning("Error load ranking {}", error->message);
      if (failed) failed(*error);
      return;
    }
    if (!self) return;
    const RankingPage page = self->BuildPage(std::get<std::vector<BoardRow>>(result));
    if (done) done(page);
  });
}
