/*
 * Checks over HTTP what the leaderboard service refuses and what it reveals, and looks into its
 * database to confirm the effect. Two registered players, each with a stored document, take part
 * in every test: one makes the requests, and the other shows that a request did not reach beyond
 * its sender.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tests/leaderboard_server/ServiceClient.h"

namespace {

// Each test has its own service and its own two players. A failed check in `SetUp` keeps the
// test's body from running.
class SecurityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(server_.error(), "");
    owner_ = std::make_unique<ServiceClient>(server_.url());
    other_ = std::make_unique<ServiceClient>(server_.url());
    ASSERT_TRUE(owner_->Register());
    ASSERT_TRUE(other_->Register());
    ASSERT_EQ(owner_->Put(R"({"name":"Owner","country":"US","amountCup":100})", owner_->token),
              200);
    ASSERT_EQ(other_->Put(R"({"name":"Other","country":"GB","amountCup":200})", other_->token),
              200);
  }
  // All documents as one text in a fixed order, so comparing two such texts shows a change to any
  // name, country or cups, the seeded players' included.
  std::string Documents() const {
    return server_.Sql("SELECT name, country, amount_cup FROM users ORDER BY id");
  }

  testing_support::LeaderboardServer server_;
  std::unique_ptr<ServiceClient> owner_, other_;
};

TEST_F(SecurityTest, BadWritesAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    const char* body;
    // "owner" stands for the owner's real token, which is put in when the case is run.
    std::string token;
    int status;
  };
  // The table keeps only a pointer to this text, so it must live as long as the table.
  const std::string longBody = "{\"name\":\"" + std::string(5000, 'a') + "\"}";
  const std::string forged(64, 'a');
  const Case cases[] = {
      {"no token", R"({"amountCup":700})", "", 401},
      {"a forged token", R"({"amountCup":700})", forged, 401},
      {"a token of the wrong form", R"({"amountCup":700})", "' OR 1=1 --", 401},
      {"another player's id in the body", R"({"id":"Other","amountCup":700})", "owner", 400},
      {"cups below 0", R"({"amountCup":-1})", "owner", 400},
      {"cups above 724", R"({"amountCup":725})", "owner", 400},
      {"cups as text", R"({"amountCup":"7"})", "owner", 400},
      {"cups with a fraction", R"({"amountCup":1.5})", "owner", 400},
      {"an empty name", R"({"name":"   "})", "owner", 400},
      {"a name of 17 characters", R"({"name":"seventeen chars!!"})", "owner", 400},
      {"a name with a control character", "{\"name\":\"a\\u0007b\"}", "owner", 400},
      {"a name that is no text", R"({"name":7})", "owner", 400},
      {"a lowercase country", R"({"country":"us"})", "owner", 400},
      {"a country of three letters", R"({"country":"USA"})", "owner", 400},
      {"no JSON", "amountCup=700", "owner", 400},
      {"no field", "{}", "owner", 400},
      {"a body over the limit", longBody.c_str(), "owner", 413},
  };
  const std::string before = Documents();
  for (const Case& c : cases) {
    const std::string token = c.token == "owner" ? owner_->token : c.token;
    EXPECT_EQ(owner_->Patch(c.body, token), c.status) << c.what;
    // A whole write may be refused for another reason than a patch, so any status from 400 to 499
    // will do.
    EXPECT_EQ(owner_->Put(c.body, token) / 100, 4) << c.what;
    // Checked after each case, so that a failure names the request that changed something.
    EXPECT_EQ(Documents(), before) << c.what;
  }
}

TEST_F(SecurityTest, AWriteReachesOnlyItsOwnDocument) {
  // The spaces around the name are trimmed before it is stored.
  ASSERT_EQ(owner_->Patch(R"({"amountCup":50,"name":"  Renamed  "})", owner_->token), 200);
  EXPECT_EQ(server_.Sql("SELECT name, amount_cup FROM users WHERE name IN ('Renamed', 'Other')"
                        " ORDER BY name"),
            "Other|200\nRenamed|50");
  // The tokens are kept only as hashes.
  EXPECT_EQ(server_.Sql("SELECT count(*) FROM tokens WHERE token_hash = convert_to('" +
                        owner_->token + "', 'UTF8')"),
            "0");
}

TEST_F(SecurityTest, TheTopListTellsTheOwnRowAndNoIdsOrTokens) {
  // Takes the seeded players' cups away, so the two players with 200 and 100 hold the first two
  // rows.
  server_.Sql("UPDATE users SET amount_cup = 0 WHERE seeded");
  std::string body;
  ASSERT_EQ(owner_->Top(body), 200);
  // Searches the raw text, so a token would be found under whatever key it stood.
  EXPECT_EQ(body.find(owner_->token), std::string::npos);
  EXPECT_EQ(body.find(other_->token), std::string::npos);
  const auto top = nlohmann::json::parse(body);
  ASSERT_EQ(top["rows"].size(), 50u);
  EXPECT_EQ(top["rows"][0]["name"], "Other");
  EXPECT_EQ(top["rows"][0]["own"], false);
  EXPECT_EQ(top["rows"][1]["name"], "Owner");
  EXPECT_EQ(top["rows"][1]["own"], true);
  // A list of what may appear, not of what may not: a new field in the answer fails here until it
  // is added.
  const std::set<std::string> allowed{"name", "country", "amountCup", "own"};
  for (const auto& row : top["rows"])
    for (const auto& [key, value] : row.items()) EXPECT_TRUE(allowed.count(key)) << key;
}

TEST_F(SecurityTest, RequestsOfOneTokenAreBoundedInRate) {
  int refused = 0;
  // The cups 0 to 59 are all valid, so a 429 can come only from the rate. How many are refused
  // depends on timing, so one is enough.
  for (int i = 0; i < 60; ++i) refused += owner_->Cups(i) == 429;
  EXPECT_GT(refused, 0);
  EXPECT_EQ(other_->Cups(300), 200);  // another player is not held back
}

}  // namespace
