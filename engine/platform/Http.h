#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;                  // http or https only
  std::size_t maxBytes = 8u << 20;  // a longer body fails the request
  float timeoutSeconds = 20.0f;     // real seconds for the whole transfer
};

struct HttpResponse {
  bool ok = false;  // the transfer finished with a 2xx status
  long status = 0;  // the HTTP status; 0 when none was received
  std::string body;
  std::string error;  // why it failed; empty when ok
};

using HttpRequestId = std::uint64_t;

// Web requests completed by polling from the frame loop; `done` runs on the main thread on a
// later frame than Get, once.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpRequestId Get(const HttpRequest& request,
                            std::function<void(const HttpResponse&)> done) = 0;
  // Drops a request; its `done` never runs.
  virtual void Cancel(HttpRequestId id) = 0;
  // Moves the transfers on; called once a frame by the platform system.
  virtual void Poll() = 0;
};

}  // namespace engine
