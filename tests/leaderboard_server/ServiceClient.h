#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LeaderboardServer.h"

// One player talking to the service straight over HTTP.
class ServiceClient {
 public:
  explicit ServiceClient(const std::string& url);

  // Registers; false when no token came.
  bool Register();
  // The status of a write (0 when no answer came).
  int Put(const std::string& body, const std::string& token);
  int Patch(const std::string& body, const std::string& token);
  int Cups(int cups) { return Patch("{\"amountCup\":" + std::to_string(cups) + "}", token); }
  // GET /v1/top with this player's token; the status and the body.
  int Top(std::string& body);

  std::string token;

 private:
  int Write(const std::string& method, const std::string& body, const std::string& token);
  std::unique_ptr<httplib::Client> http_;
};

// The stored cups of the document behind each token ("" when there is none), in order.
std::vector<std::string> CupsOf(const testing_support::LeaderboardServer& server,
                                const std::vector<std::string>& tokens);
