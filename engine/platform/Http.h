#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;                     // http or https only
  std::size_t maxBytes = 8u << 20;     // a longer body fails the request
  float timeoutSeconds = 20.0f;        // real seconds for the whole transfer
  std::string method = "GET";          // "GET", "POST", "PUT", "PATCH" or "DELETE"
  std::string body{};                  // sent when not empty
  std::vector<std::string> headers{};  // whole header lines ("Content-Type: application/json")
};

struct HttpResponse {
  bool ok = false;  // the transfer finished with a 2xx status
  long status = 0;  // the HTTP status; 0 when none was received
  std::string body;
  std::string error;  // why it failed; empty when ok
};

using HttpRequestId = std::uint64_t;

// Web requests completed by polling from the frame loop; `done` runs on the main thread on a
// later frame than Send, once.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends the request with its method, headers and body.
  virtual HttpRequestId Send(const HttpRequest& request,
                             std::function<void(const HttpResponse&)> done) = 0;
  // Sends the request as a GET.
  HttpRequestId Get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    request.method = "GET";
    return Send(request, std::move(done));
  }
  // Drops a request; its `done` never runs.
  virtual void Cancel(HttpRequestId id) = 0;
  // Moves the transfers on; called once a frame by the platform system.
  virtual void Poll() = 0;
};

}  // namespace engine
