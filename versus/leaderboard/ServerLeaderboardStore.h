#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/MainThread.h"
#include "versus/leaderboard/LeaderboardStore.h"

// The board kept by a tumbra-leaderboard service, shared by every player who names it. The
// install registers once for a secret token (kept in the preferences store for that
// address) and sends it with every call; the service seeds and drifts the board itself.
// HTTP goes through the platform's client, polled per frame.
class ServerLeaderboardStore final : public LeaderboardStore {
 public:
  // `url`: the service's address, "http://127.0.0.1:8080".
  explicit ServerLeaderboardStore(std::string url);

  void WriteOwn(const User& user, Done done) override;
  void MergeOwn(const User& user, const std::vector<std::string>& fields, Done done) override;
  void ReadTop(TopDone done) override;
  // The service seeds itself; completes at once.
  void SeedOnce(Done done) override;
  // The service drifts itself; completes at once.
  void DriftIfDue(Done done) override;

 private:
  struct Call {
    engine::HttpRequest request;
    std::function<void(const engine::HttpResponse&)> done;
  };
  // Sends `call` with the token, registering first when there is none yet.
  void Send(Call call);
  void Register();
  void SendAuthorised(Call call);
  std::string TokenKey() const;
  // A write of the own document.
  engine::HttpRequest Write(std::string method, const nlohmann::json& body) const;

  std::string url_;
  std::string token_;
  bool registering_ = false;
  std::vector<Call> waiting_;
  engine::CallbackScope scope_;
};
