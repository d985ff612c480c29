/*
 * Puts the leaderboard service under many writers at once and compares what it stores with what it
 * acknowledged. Each writer has its own thread and token and notes the last cups that were
 * accepted, along with a write left without an answer. The first test expects an answer to each
 * write; the second kills the service in the middle, starts it again and reads the values back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "tests/leaderboard_server/ServiceClient.h"

namespace {

using Clock = std::chrono::steady_clock;

// One player writing its cups over and over, bounded in count and time.
struct Writer {
  std::string token;
  // Stays -1 while no write has been accepted.
  int lastAccepted = -1;
  int inFlight = -1;  // a write whose answer never came
  int serverErrors = 0;
};

void WriteCups(const std::string& url, Writer& w, int index, int updates, Clock::time_point until) {
  ServiceClient client(url);
  client.token = w.token;
  // `k` moves on only when a write was accepted or refused for good, so a write held back by the
  // rate limit is tried again with the same cups.
  for (int k = 0; k < updates && Clock::now() < until;) {
    // The remainder keeps the cups within 0 to 724: writer 3 sends 111, 122, 133 and so on.
    const int cups = (index * 37 + k * 11) % 725;
    const int status = client.Cups(cups);
    if (status == 200) {
      w.lastAccepted = cups;
      ++k;
    } else if (status == 429) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else if (status == 0) {
      // Status 0 means that no answer came. The write may or may not be stored, so the writer
      // notes it and stops.
      w.inFlight = cups;
      return;
    } else {
      w.serverErrors += status >= 500;
      ++k;
    }
  }
}

std::vector<Writer> Register(const std::string& url, int count) {
  std::vector<Writer> writers(static_cast<std::size_t>(count));
  for (Writer& w : writers) {
    ServiceClient client(url);
    EXPECT_TRUE(client.Register());
    w.token = client.token;
  }
  return writers;
}

void RunWriters(const std::string& url, std::vector<Writer>& writers, int updates) {
  const auto until = Clock::now() + std::chrono::seconds(60);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < writers.size(); ++i)
    threads.emplace_back(WriteCups, url, std::ref(writers[i]), static_cast<int>(i), updates, until);
  for (auto& t : threads) t.join();
}

TEST(LoadTest, AHundredPlayersWritingFiftyTimesLoseNothing) {
  testing_support::LeaderboardServer server;
  ASSERT_EQ(server.error(), "");
  std::vector<Writer> writers = Register(server.url(), 100);
  RunWriters(server.url(), writers, 50);
  std::vector<std::string> tokens;
  for (const Writer& w : writers) tokens.push_back(w.token);
  // The stored cups come back in the order of the tokens, so index `i` is the same player in both
  // lists.
  const auto stored = CupsOf(server, tokens);
  for (std::size_t i = 0; i < writers.size(); ++i) {
    EXPECT_EQ(writers[i].serverErrors, 0);
    EXPECT_EQ(writers[i].inFlight, -1);
    EXPECT_EQ(stored[i], std::to_string(writers[i].lastAccepted));
  }
}

TEST(LoadTest, AServiceKilledMidLoadServesEveryCommittedWriteOnceStartedAgain) {
  testing_support::LeaderboardServer server;
  ASSERT_EQ(server.error(), "");
  server.Sql("UPDATE users SET amount_cup = NULL WHERE seeded");  // only the writers listed
  std::vector<Writer> writers = Register(server.url(), 20);
  std::thread killer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    server.Kill();
  });
  // A thousand updates keep the writers busy until the kill comes.
  RunWriters(server.url(), writers, 1000);
  // The kill must be over before the service is started again.
  killer.join();
  ASSERT_TRUE(server.Start()) << server.error();

  for (const Writer& w : writers) {
    // The answer of the last write may have been lost with the service, its commit not.
    ServiceClient client(server.url());
    client.token = w.token;
    std::string body;
    ASSERT_EQ(client.Top(body), 200);
    const auto top = nlohmann::json::parse(body);
    // A player who is not listed stays at -1, which matches a writer that had nothing accepted.
    int served = -1;
    for (const auto& row : top["rows"])
      if (row["own"] == true) served = row["amountCup"];
    // With 122 accepted and 133 unanswered, both are right; 111 would mean that an acknowledged
    // write was lost.
    EXPECT_TRUE(served == w.lastAccepted || (w.inFlight >= 0 && served == w.inFlight))
        << served << " " << w.lastAccepted << " " << w.inFlight;
    EXPECT_EQ(w.serverErrors, 0);
  }
}

}  // namespace
