#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/MainThread.h"

namespace engine {

struct CurlLibrary;

// HTTP on libcurl's multi interface: no thread of its own; Poll moves every transfer on
// without blocking. Only http and https are fetched (redirects included), a body longer
// than the request's cap fails the transfer, and offline every request fails.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(bool offline);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId Send(const HttpRequest& request,
                     std::function<void(const HttpResponse&)> done) override;
  void Cancel(HttpRequestId id) override;
  void Poll() override;

  // Transfers still running.
  std::size_t active() const { return transfers_.size(); }

 private:
  struct Transfer;
  void Fail(std::function<void(const HttpResponse&)> done, std::string error);
  void Finish(Transfer& transfer, int result);

  bool offline_;
  const CurlLibrary* curl_ = nullptr;  // null: libcurl could not be loaded
  void* multi_ = nullptr;              // CURLM
  std::vector<std::unique_ptr<Transfer>> transfers_;
  HttpRequestId nextId_ = 0;
  CallbackScope scope_;
};

}  // namespace engine
