/*
 * Sends JSON requests to the leaderboard service through one HTTP client and reads stored cups
 * directly with SQL. Registration leaves its token in the client, and Top() sends that token
 * along, so a call that needs the player's identity has to follow Register(). A request that gets
 * no answer is reported as status 0, which no HTTP reply carries.
 */
#include "tests/leaderboard_server/ServiceClient.h"

#include <nlohmann/json.hpp>

ServiceClient::ServiceClient(const std::string& url)
    : http_(std::make_unique<httplib::Client>(url)) {
  http_->set_connection_timeout(5);
  http_->set_read_timeout(10);
  http_->set_keep_alive(true);
  http_->set_tcp_nodelay(true);
}

bool ServiceClient::Register() {
  const auto res = http_->Post("/v1/register", "{}", "application/json");
  if (!res || res->status != 201) return false;
  // With exceptions switched off, a malformed body parses to a discarded value, which the object
  // test below turns into false.
  const auto reply = nlohmann::json::parse(res->body, nullptr, false);
  if (!reply.is_object() || !reply.contains("token")) return false;
  token = reply["token"].get<std::string>();
  return true;
}

int ServiceClient::Write(const std::string& method, const std::string& body,
                         const std::string& bearer) {
  httplib::Headers headers;
  // An empty bearer sends no Authorization header at all, which lets a test write without
  // identifying itself.
  if (!bearer.empty()) headers.emplace("Authorization", "Bearer " + bearer);
  const auto res = method == "PUT" ? http_->Put("/v1/me", headers, body, "application/json")
                                   : http_->Patch("/v1/me", headers, body, "application/json");
  return res ? res->status : 0;
}

int ServiceClient::Put(const std::string& body, const std::string& bearer) {
  return Write("PUT", body, bearer);
}

int ServiceClient::Patch(const std::string& body, const std::string& bearer) {
  return Write("PATCH", body, bearer);
}

int ServiceClient::Top(std::string& body) {
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  const auto res = http_->Get("/v1/top", headers);
  if (!res) return 0;
  body = res->body;
  return res->status;
}

std::vector<std::string> CupsOf(const testing_support::LeaderboardServer& server,
                                const std::vector<std::string>& tokens) {
  std::string values;
  // Each token is numbered, so {a, b} becomes (0,'a'),(1,'b') and the query can sort its rows back
  // into the caller's order.
  for (std::size_t i = 0; i < tokens.size(); ++i)
    values += (i ? ",(" : "(") + std::to_string(i) + ",'" + tokens[i] + "')";
  // The left joins keep a row for a token that matches nothing, and coalesce turns its null into
  // an empty line.
  const std::string rows =
      server.Sql("SELECT coalesce(u.amount_cup::text, '') FROM (VALUES " + values +
                 ") AS w (n, token)"
                 " LEFT JOIN tokens t ON t.token_hash = sha256(convert_to(w.token, 'UTF8'))"
                 " LEFT JOIN users u ON u.id = t.user_id ORDER BY w.n");
  std::vector<std::string> cups;
  std::size_t start = 0;
  while (cups.size() < tokens.size()) {
    const std::size_t end = rows.find('\n', start);
    cups.push_back(rows.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // If the text held fewer lines than there are tokens, the remaining entries become empty
  // strings.
  cups.resize(tokens.size());
  return cups;
}
