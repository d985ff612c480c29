/*
 * Runs the same operations against an embedded board and a served one, so both must keep the same
 * rules for writes, merges, order, seeding and drift. Each test gets its stores from the board of
 * the fixture, issues a call, waits for its completion and then judges the result by reading the
 * top list. As that list ends at 50 rows, the tests set the seeded players' cups so that the rows
 * they need are on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/leaderboard/BoardFixture.h"
#include "versus/leaderboard/rules/SeedPlayers.h"

namespace {

class StoreOperationsTest : public BoardTest {
 protected:
  void Seed(LeaderboardStore& store) {
    // `Await` returns the call's error, so an empty result means that the seeding succeeded.
    ASSERT_FALSE(Await([&](auto done) { store.SeedOnce(std::move(done)); }));
  }
  // The cups of every seeded player on the list, by name.
  std::map<std::string, int> SeedCups(LeaderboardStore& store) {
    // Holds at most the 50 listed players, not all 94; -1 marks a row without cups.
    std::map<std::string, int> cups;
    for (const BoardRow& row : Top(store))
      if (row.document.name && !row.own)
        cups[*row.document.name] = row.document.amountCup.value_or(-1);
    return cups;
  }
  // The pointer leads into `rows`, so it holds only until that vector is changed or assigned anew.
  // Null when the own row is not listed.
  const BoardRow* Own(const std::vector<BoardRow>& rows) {
    const auto it = std::ranges::find_if(rows, [](const BoardRow& r) { return r.own; });
    return it == rows.end() ? nullptr : &*it;
  }
};

TEST_P(StoreOperationsTest, AWholeWriteReplacesTheOwnDocument) {
  board_->SetSeedCups(0);  // the own row leads
  auto me = board_->NewPlayer("me");
  ASSERT_FALSE(Await([&](auto done) { me->WriteOwn(User("US", "Ann", 120), std::move(done)); }));
  // The second write has no country, so a "US" left in the document would show that it was merged
  // and not replaced.
  ASSERT_FALSE(
      Await([&](auto done) { me->WriteOwn(User(std::nullopt, "Ann B", 90), std::move(done)); }));
  const auto rows = Top(*me);
  const BoardRow* own = Own(rows);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->document.name, "Ann B");
  EXPECT_EQ(own->document.amountCup, 90);
  EXPECT_TRUE(own->document.hasCountry);  // present, and none
  EXPECT_EQ(own->document.country, std::nullopt);
  // The two writes must leave one document, not two.
  EXPECT_EQ(std::ranges::count_if(rows, [](const BoardRow& r) { return r.own; }), 1);
}

TEST_P(StoreOperationsTest, AMergeSetsOnlyTheNamedFieldsAndMakesAMissingDocumentWithThem) {
  board_->SetSeedCups(0);
  auto me = board_->NewPlayer("me");
  // The user passed in also has a name and a country; as only `amountCup` is named, neither may
  // reach the new document.
  ASSERT_FALSE(Await(
      [&](auto done) { me->MergeOwn(User("US", "Ann", 200), {"amountCup"}, std::move(done)); }));
  auto rows = Top(*me);
  const BoardRow* own = Own(rows);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->document.amountCup, 200);
  EXPECT_EQ(own->document.name, std::nullopt);
  EXPECT_FALSE(own->document.hasCountry);

  ASSERT_FALSE(Await([&](auto done) {
    // The 5 cups passed here are not named, so the 200 of the first merge must stay.
    me->MergeOwn(User("BR", "Bea", 5), {"name", "country"}, std::move(done));
  }));
  rows = Top(*me);
  // The assignment above ended the life of the old rows, so the own row must be looked up again.
  own = Own(rows);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->document.amountCup, 200);
  EXPECT_EQ(own->document.name, "Bea");
  EXPECT_EQ(own->document.country, "BR");
}

TEST_P(StoreOperationsTest, TheTopFiftyGoesByCupsThenById) {
  auto me = board_->NewPlayer("me");
  Seed(*me);
  // Gives all seeded players the same cups, so that only their ids decide the order among them;
  // 401 and 724 put the two players above the tie.
  board_->SetSeedCups(400);
  ASSERT_FALSE(Await([&](auto done) { me->WriteOwn(User("US", "Ann", 401), std::move(done)); }));
  auto other = board_->NewPlayer("other");
  ASSERT_FALSE(Await([&](auto done) { other->WriteOwn(User("GB", "Bob", 724), std::move(done)); }));
  const auto rows = Top(*me);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[0].document.name, "Bob");
  EXPECT_FALSE(rows[0].own);
  EXPECT_EQ(rows[1].document.name, "Ann");
  EXPECT_TRUE(rows[1].own);
  // The tied seeded players follow in the order of their ids.
  std::vector<std::string> ids;
  for (const SeedPlayer& seed : SeedPlayers()) ids.push_back(GenerateUserId(seed.name));
  // Strings are compared here byte by byte, so both boards must order ids that way and not by the
  // rules of a language.
  std::ranges::sort(ids);
  // Two rows are taken by the players, so row 2 matches the first id and row 49 the 48th of the
  // 94.
  for (std::size_t i = 2; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].document.name);
    EXPECT_EQ(GenerateUserId(*rows[i].document.name), ids[i - 2]);
    EXPECT_EQ(rows[i].document.amountCup, 400);
  }
}

TEST_P(StoreOperationsTest, TheBoardIsSeededOnceWhoeverStartsIt) {
  auto first = board_->NewPlayer("first");
  Seed(*first);
  const auto before = SeedCups(*first);
  ASSERT_EQ(before.size(), 50u);
  // These 24 players must all be on the list, as no other band reaches 800.
  for (const SeedPlayer& seed : SeedPlayers().subspan(70)) {  // the 800 to 999 band leads
    const auto it = before.find(std::string(seed.name));
    ASSERT_NE(it, before.end()) << seed.name;
    EXPECT_GE(it->second, 800);
    EXPECT_LT(it->second, 1000);
  }
  auto second = board_->NewPlayer("second");  // a new install
  Seed(*second);
  board_->Restart(*second);
  // Seeding again would draw new cups, so equal maps show that neither the second player nor the
  // restart did so.
  EXPECT_EQ(SeedCups(*second), before);
}

TEST_P(StoreOperationsTest, TheDriftWaitsAnHourAndMovesOnlySeededPlayers) {
  auto me = board_->NewPlayer("me");
  Seed(*me);
  board_->SetSeedCups(500);
  // 600 stays above 525, the most a seeded player can reach here, so the own row remains listed.
  ASSERT_FALSE(Await([&](auto done) { me->WriteOwn(User("US", "Ann", 600), std::move(done)); }));

  board_->AgeLastDrift(59);
  board_->StartUpkeep(*me);
  for (const auto& [name, cups] : SeedCups(*me)) EXPECT_EQ(cups, 500) << name;

  board_->AgeLastDrift(60);
  board_->StartUpkeep(*me);
  const auto rows = Top(*me);
  int moved = 0;
  for (const BoardRow& row : rows) {
    if (row.own) {
      EXPECT_EQ(row.document.amountCup, 600);
      continue;
    }
    const int cups = row.document.amountCup.value_or(-1);
    // One step from 500: 25 up or 15 down. A row without cups counts as -1 and fails.
    EXPECT_TRUE(cups == 525 || cups == 485) << cups;
    moved += cups != 500;
  }
  // Fifty rows less the own one.
  EXPECT_EQ(moved, 49);
  // Done for the hour: a second start moves nothing.
  const auto after = SeedCups(*me);
  board_->StartUpkeep(*me);
  EXPECT_EQ(SeedCups(*me), after);
}

// Runs each test above once for each kind of board and ends its name with that kind.
INSTANTIATE_TEST_SUITE_P(Backends, StoreOperationsTest, ::testing::Values("embedded", "server"),
                         [](const auto& backend) { return backend.param; });

}  // namespace
