/*
 * Keeps the board on a remote service over HTTP, where a bearer token stands for the player. Reads
 * and writes become a Call, a request with its completion, and go through Send, which sends it
 * with the token or holds it in waiting_ until Register has obtained one. A 401 answer drops the
 * token, so a later call registers again. Network callbacks check the scope's token before they
 * touch the store, and answers that come after its end are dropped. SeedOnce and DriftIfDue send
 * nothing and report success.
 */
#include "versus/leaderboard/ServerLeaderboardStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using nlohmann::json;

// 256 << 10 is 262,144 bytes, the limit for the top list; registration and writes allow 4,096.
constexpr std::size_t kMaxReply = 256u << 10;
constexpr float kTimeoutSeconds = 10.0f;

BoardError ErrorOf(const engine::HttpResponse& response) {
  // Only status 0 sets the second member, so an answer such as 500 counts as an error from a
  // service that was reached.
  return BoardError{response.error.empty() ? "no answer" : response.error, response.status == 0};
}

// A write's completion from the service's answer.
std::function<void(const engine::HttpResponse&)> WriteDone(LeaderboardStore::Done done) {
  return [done = std::move(done)](const engine::HttpResponse& response) {
    if (!done) return;
    if (response.ok)
      done(std::nullopt);
    else
      done(ErrorOf(response));
  };
}

json Fields(const User& user, const std::vector<std::string>& fields) {
  json body = json::object();
  const auto named = [&](std::string_view f) {
    return std::ranges::find(fields, f) != fields.end();
  };
  // A named field without a value goes out as null and is not left out, so the body still differs
  // from one where the field was not named.
  if (named("name")) body["name"] = user.name ? json(*user.name) : json(nullptr);
  if (named("country")) body["country"] = user.country ? json(*user.country) : json(nullptr);
  if (named("amountCup")) body["amountCup"] = user.amountCup;
  return body;
}

// A document of the top list; a field of the wrong type counts as missing.
BoardRow RowOf(const json& item) {
  BoardRow row;
  if (!item.is_object()) return row;
  if (auto it = item.find("name"); it != item.end() && it->is_string())
    row.document.name = it->get<std::string>();
  if (auto it = item.find("country"); it != item.end() && (it->is_string() || it->is_null())) {
    // A null country still counts as present: hasCountry becomes true while country keeps its
    // default.
    row.document.hasCountry = true;
    if (it->is_string()) row.document.country = it->get<std::string>();
  }
  if (auto it = item.find("amountCup"); it != item.end() && it->is_number_integer())
    row.document.amountCup = it->get<int>();
  if (auto it = item.find("own"); it != item.end() && it->is_boolean()) row.own = it->get<bool>();
  return row;
}

}  // namespace

// Trailing slashes are cut before the token is looked up, because url_ is part of the key: an
// address typed with and without a final slash finds the same stored token.
ServerLeaderboardStore::ServerLeaderboardStore(std::string url) : url_(std::move(url)) {
  while (!url_.empty() && url_.back() == '/') url_.pop_back();
  token_ = engine::PlayerPrefs::GetString(TokenKey());
}

std::string ServerLeaderboardStore::TokenKey() const {
  return "LeaderboardToken " + url_;
}

void ServerLeaderboardStore::Send(Call call) {
  if (!token_.empty()) {
    SendAuthorised(std::move(call));
    return;
  }
  waiting_.push_back(std::move(call));
  // Only the first call to wait starts a registration; those that follow join the queue until it
  // is answered.
  if (!registering_) Register();
}

void ServerLeaderboardStore::Register() {
  registering_ = true;
  const engine::HttpRequest request{.url = url_ + "/v1/register",
                                    .maxBytes = 4096,
                                    .timeoutSeconds = kTimeoutSeconds,
                                    .method = "POST",
                                    .body = "{}",
                                    .headers = {"Content-Type: application/json"}};
  auto alive = scope_.token();
  engine::Platform::http().Send(request, [this, alive](const engine::HttpResponse& response) {
    if (alive.expired()) return;
    registering_ = false;
    // The queue is emptied and registering_ reset before completions run, so one that calls the
    // store again starts a new registration and does not grow the list being walked.
    std::vector<Call> waiting = std::exchange(waiting_, {});
    // With false as the third argument, malformed text yields a discarded value and no exception;
    // is_object then rejects it.
    const json reply = json::parse(response.body, nullptr, false);
    if (response.ok && reply.is_object() && reply.contains("token") && reply["token"].is_string()) {
      token_ = reply["token"].get<std::string>();
      engine::PlayerPrefs::SetString(TokenKey(), token_);
      for (Call& call : waiting) SendAuthorised(std::move(call));
      return;
    }
    engine::HttpResponse failed = response;
    // A success without a usable token is turned into a failure, since the completions look at ok
    // first and would otherwise take it for their own answer.
    if (failed.ok) failed = {false, response.status, {}, "the service gave no token"};
    for (Call& call : waiting)
      if (call.done) call.done(failed);
  });
}

void ServerLeaderboardStore::SendAuthorised(Call call) {
  // The header is added at sending time because a queued call was built before any token existed.
  call.request.headers.push_back("Authorization: Bearer " + token_);
  auto alive = scope_.token();
  auto done = std::move(call.done);
  engine::Platform::http().Send(
      call.request, [this, alive, done = std::move(done)](const engine::HttpResponse& response) {
        if (alive.expired()) return;
        // The call that met the 401 is not repeated; its completion gets the failure. The stored
        // copy goes too, or the next start would load the refused token again.
        if (response.status == 401) {  // the service no longer knows the token: register anew
          token_.clear();
          engine::PlayerPrefs::DeleteKey(TokenKey());
        }
        if (done) done(response);
      });
}

engine::HttpRequest ServerLeaderboardStore::Write(std::string method,
                                                  const nlohmann::json& body) const {
  return {.url = url_ + "/v1/me",
          .maxBytes = 4096,
          .timeoutSeconds = kTimeoutSeconds,
          .method = std::move(method),
          .body = body.dump(),
          .headers = {"Content-Type: application/json"}};
}

void ServerLeaderboardStore::WriteOwn(const User& user, Done done) {
  Send({Write("PUT", Fields(user, {"name", "country", "amountCup"})), WriteDone(std::move(done))});
}

void ServerLeaderboardStore::MergeOwn(const User& user, const std::vector<std::string>& fields,
                                      Done done) {
  Send({Write("PATCH", Fields(user, fields)), WriteDone(std::move(done))});
}

void ServerLeaderboardStore::ReadTop(TopDone done) {
  const engine::HttpRequest request{
      .url = url_ + "/v1/top", .maxBytes = kMaxReply, .timeoutSeconds = kTimeoutSeconds};
  Send({request, [done = std::move(done)](const engine::HttpResponse& response) {
          if (!done) return;
          if (!response.ok) {
            done(ErrorOf(response));
            return;
          }
          const json reply = json::parse(response.body, nullptr, false);
          // Malformed text, a missing "rows" and a "rows" that is no array all end in the same
          // error, marked false because the service did answer.
          if (!reply.is_object() || !reply.contains("rows") || !reply["rows"].is_array()) {
            done(BoardError{"the service's answer is not a top list", false});
            return;
          }
          std::vector<BoardRow> rows;
          // Rows keep the order the service sent; nothing is sorted or cut here.
          for (const json& item : reply["rows"]) rows.push_back(RowOf(item));
          done(rows);
        }});
}

void ServerLeaderboardStore::SeedOnce(Done done) {
  // Posted and not called directly, because a completion must never run inside the call that was
  // given it.
  scope_.Post([done = std::move(done)] {
    if (done) done(std::nullopt);
  });
}

void ServerLeaderboardStore::DriftIfDue(Done done) {
  scope_.Post([done = std::move(done)] {
    if (done) done(std::nullopt);
  });
}
