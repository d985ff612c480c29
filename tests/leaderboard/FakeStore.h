#pragma once

#include <string>
#include <vector>

#include "engine/platform/MainThread.h"
#include "versus/leaderboard/LeaderboardStore.h"

// A board the test fills: records every call, answers on a later frame with the rows and
// the error it holds at that moment.
class FakeStore final : public LeaderboardStore {
 public:
  struct State {
    std::vector<std::string> calls;  // "write", "merge amountCup", "top", "seed", "drift"
    std::vector<User> written;
    std::vector<BoardRow> rows;
    std::optional<BoardError> error;
  };
  explicit FakeStore(State& state) : state_(state) {}

  void WriteOwn(const User& user, Done done) override {
    state_.calls.push_back("write");
    state_.written.push_back(user);
    Answer(std::move(done));
  }
  void MergeOwn(const User& user, const std::vector<std::string>& fields, Done done) override {
    std::string call = "merge";
    for (const auto& f : fields) call += " " + f;
    state_.calls.push_back(call);
    state_.written.push_back(user);
    Answer(std::move(done));
  }
  void ReadTop(TopDone done) override {
    state_.calls.push_back("top");
    scope_.Post([this, done = std::move(done)] {
      if (state_.error)
        done(*state_.error);
      else
        done(state_.rows);
    });
  }
  void SeedOnce(Done done) override {
    state_.calls.push_back("seed");
    Answer(std::move(done));
  }
  void DriftIfDue(Done done) override {
    state_.calls.push_back("drift");
    Answer(std::move(done));
  }

 private:
  void Answer(Done done) {
    scope_.Post([this, done = std::move(done)] {
      if (done) done(state_.error);
    });
  }
  State& state_;
  engine::CallbackScope scope_;
};

// A stored document with a name, cups and a country.
inline BoardRow Row(std::string name, int cups, std::optional<std::string> country = "US",
                    bool own = false) {
  BoardRow row;
  row.document.name = std::move(name);
  row.document.amountCup = cups;
  row.document.hasCountry = true;
  row.document.country = std::move(country);
  row.own = own;
  return row;
}
