/*
 * Serves the board over HTTP with JSON answers. The constructor sets up the routes, Bind prepares
 * the database and takes the port, and Serve then runs until Stop, so they are called in that
 * order. Board requests pass a rate limiter before they reach the database, and writes also have
 * their body checked by ReadWrite in between. Handlers run on several threads and share the
 * database and the limiters, which do their own locking.
 */
#include "server/leaderboard/LeaderboardService.h"

#include <sys/socket.h>

#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>

#include "versus/leaderboard/rules/BoardRules.h"

namespace {

using nlohmann::json;

constexpr const char* kJson = "application/json";

void Refuse(httplib::Response& res, int status, const std::string& why) {
  res.status = status;
  res.set_content(json{{"error", why}}.dump(), kJson);
}

// The bearer token of the request; empty when there is none of a plausible form.
std::string BearerToken(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  std::string token = header.substr(kPrefix.size());
  // This is the form Register hands out: 64 lowercase hex digits. Anything else counts as no
  // token, so it reaches neither the per-token limiter nor the database.
  if (token.size() != 64) return {};
  for (const char c : token)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
  return token;
}

// Reads a write's body; the reason it is refused otherwise. `whole` needs name and cups.
std::optional<DocumentWrite> ReadWrite(const std::string& body, bool whole, std::string& why) {
  // With exceptions turned off, a parse failure yields a discarded value, which is not an object.
  // Broken JSON and a valid body such as [1] therefore get the same answer.
  const json doc = json::parse(body, nullptr, false);
  if (!doc.is_object()) {
    why = "the body is not a JSON object";
    return std::nullopt;
  }
  DocumentWrite w;
  for (const auto& [key, value] : doc.items()) {
    if (key == "name") {
      const auto name =
          value.is_string() ? board_rules::CleanName(value.get<std::string>()) : std::nullopt;
      if (!name) {
        why = "a name is 1 to 16 printable characters";
        return std::nullopt;
      }
      w.setName = true;
      w.name = *name;
    } else if (key == "country") {
      if (!value.is_null() &&
          !(value.is_string() && board_rules::ValidCountry(value.get<std::string>()))) {
        why = "a country is two capital letters or null";
        return std::nullopt;
      }
      w.setCountry = true;
      if (value.is_string()) w.country = value.get<std::string>();
    } else if (key == "amountCup") {
      // A number written as 12.0 is a float to the parser and is refused too. The narrowing to int
      // below comes only after the range check.
      if (!value.is_number_integer() || !board_rules::ValidPlayerCups(value.get<long long>())) {
        why = "cups are a whole number from 0 to 724";
        return std::nullopt;
      }
      w.setCups = true;
      w.amountCup = value.get<int>();
    } else {
      why = "unknown field '" + key.substr(0, 32) + "'";
      return std::nullopt;
    }
  }
  if (whole && !(w.setName && w.setCups)) {
    why = "a whole document has a name and cups";
    return std::nullopt;
  }
  if (whole) w.setCountry = true;  // a whole write without a country stores none
  // An empty patch, {}, ends here. Passed on to Write, it would create a bare row for a player who
  // has none yet.
  if (!w.setName && !w.setCountry && !w.setCups) {
    why = "no field to write";
    return std::nullopt;
  }
  return w;
}

}  // namespace

// Each key of perToken_ may send 30 requests at once and then 10 a second; registrations get 200
// and then 50 a second for each address.
LeaderboardService::LeaderboardService(const ServiceSettings& settings)
    : settings_(settings),
      db_(settings.conninfo, settings.connections),
      perToken_(30.0, 10.0),
      registrations_(200.0, 50.0) {
  Routes();
}

void LeaderboardService::Routes() {
  const int threads = settings_.threads;
  server_.new_task_queue = [threads] {
    // The server takes ownership of the queue returned here and deletes it when it stops
    // listening.
    return new httplib::ThreadPool(static_cast<size_t>(threads));
  };
  server_.set_payload_max_length(settings_.maxBody);
  server_.set_keep_alive_max_count(1000);
  server_.set_keep_alive_timeout(2);  // an idle connection holds a thread no longer
  server_.set_tcp_nodelay(true);
  server_.set_read_timeout(5);
  server_.set_write_timeout(5);
  // Catches what handlers throw, such as a database that cannot be reached. The cause goes to
  // stderr alone, while the client gets a fixed text; something not derived from std::exception is
  // logged as "unknown error".
  server_.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr failure) {
        std::string what = "unknown error";
        try {
          if (failure) std::rethrow_exception(failure);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "tumbra-leaderboard: request failed: %s\n", what.c_str());
        Refuse(res, 503, "the board is not available");
      });

  server_.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"ok\":true}", kJson);
  });

  server_.Post("/v1/register", [this](const httplib::Request& req, httplib::Response& res) {
    if (!registrations_.Allow("register " + req.remote_addr))
      return Refuse(res, 429, "too many registrations");
    res.status = 201;
    res.set_content(json{{"token", db_.Register()}}.dump(), kJson);
  });

  // Builds the handler for both verbs: PUT passes true and PATCH false. The database comes last,
  // after the checks that need no connection, and a body that is refused has still used up one
  // request of the token's allowance.
  const auto write = [this](bool whole) {
    return [this, whole](const httplib::Request& req, httplib::Response& res) {
      const std::string token = BearerToken(req);
      if (token.empty()) return Refuse(res, 401, "a write needs the caller's token");
      if (!perToken_.Allow(token)) return Refuse(res, 429, "too many requests");
      std::string why;
      const auto doc = ReadWrite(req.body, whole, why);
      if (!doc) return Refuse(res, 400, why);
      if (!db_.Write(token, *doc)) return Refuse(res, 401, "unknown token");
      res.set_content("{\"ok\":true}", kJson);
    };
  };
  server_.Put("/v1/me", write(true));
  server_.Patch("/v1/me", write(false));

  server_.Get("/v1/top", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string token = BearerToken(req);
    // Reads work without a token and are then counted by address. The "read " prefix keeps those
    // keys apart from tokens and from the registration keys.
    if (!perToken_.Allow(token.empty() ? "read " + req.remote_addr : token))
      return Refuse(res, 429, "too many requests");
    json rows = json::array();
    for (const TopEntry& e : db_.Top(token)) {
      json row = {{"amountCup", e.amountCup}, {"own", e.own}};
      if (e.name) row["name"] = *e.name;
      // The country has three states for the client: no key when none was ever written, null when
      // it was written as none, otherwise the two letters.
      if (e.hasCountry) row["country"] = e.country ? json(*e.country) : json(nullptr);
      rows.push_back(std::move(row));
    }
    res.set_content(json{{"rows", std::move(rows)}}.dump(), kJson);
  });
}

bool HttpServer::WidenListenQueue(int backlog) {
  // Calling listen again on a listening socket replaces its queue length, which the system may
  // cap. The socket is a protected member of httplib's server, hence the subclass.
  const socket_t socket = svr_sock_;
  return socket != INVALID_SOCKET && ::listen(socket, backlog) == 0;
}

bool LeaderboardService::Bind() {
  // Done before the port is taken, so that no request meets missing tables. A database failure
  // leaves Bind as an exception, not as false.
  db_.Prepare();
  bool bound = false;
  if (settings_.port == 0) {
    port_ = server_.bind_to_any_port(settings_.host);
    // On failure the library returns a negative number instead of the port it chose.
    bound = port_ > 0;
  } else {
    port_ = settings_.port;
    bound = server_.bind_to_port(settings_.host, settings_.port);
  }
  // A queue that cannot be widened is only reported; Bind still succeeds.
  if (bound && !server_.WidenListenQueue(1024))
    std::fprintf(stderr, "tumbra-leaderboard: the listen queue stays short\n");
  return bound;
}

void LeaderboardService::Serve() {
  server_.listen_after_bind();
}

void LeaderboardService::Stop() {
  server_.stop();
}
