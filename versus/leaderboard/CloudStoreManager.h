#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/wiring/Singleton.h"
#include "versus/leaderboard/BoardDocument.h"
#include "versus/leaderboard/LeaderboardStore.h"
#include "versus/leaderboard/RankingPage.h"
#include "versus/leaderboard/User.h"

// The game's client of the leaderboard: keeps the player's own document up to date and reads
// the top list. The board is the data folder's own unless LeaderboardSettings names a
// service. Calls return at once; completions run on the main thread on a later frame, and a
// failed call is logged and ends there. One instance for the app run.
class CloudStoreManager : public Singleton<CloudStoreManager> {
 public:
  // The player's country code; none when the locale names none.
  std::optional<std::string> currentCountryCode;

  // Makes the board (unless a test set one) and finds the country.
  void Awake() override;
  // The once-per-run upkeep: the 30-day mark, the hourly drift and the seeding.
  void Start() override;

  // Replaces the board this client uses (tests, other backends).
  void SetStore(std::unique_ptr<LeaderboardStore> store);
  LeaderboardStore& store();

  // Writes the player's document whole: country, name and cups. Logs "Create New User".
  void CreateDataUser();
  // Writes only the named fields ("name", "country", "amountCup") of the player's record;
  // called with {"amountCup"} when a match changed the cups. Logs "Update Data User".
  void UpdateDataUser(const std::vector<std::string>& fields);
  // Reads the top 50 and the player's own row. `done` runs once the read succeeded;
  // `failed` (optional) once it failed, after the failure was logged.
  void GetDataUser(std::function<void(const RankingPage&)> done,
                   std::function<void(const BoardError&)> failed = {});

  // The record of the player as it is written.
  User CurrentUser() const;

  // A shown row made from a stored document: the fields present, with the stand-ins for the
  // missing ones (a "player" name drawn anew on every read when only cups are stored).
  static User RowFromDocument(const BoardDocument& document);

 private:
  void MakeStore();
  RankingPage BuildPage(const std::vector<BoardRow>& rows);

  std::unique_ptr<LeaderboardStore> store_;
  bool storeSet_ = false;
};
