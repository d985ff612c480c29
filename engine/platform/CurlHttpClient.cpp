#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

void GlobalInit() {
  static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!done) Log::Error("HTTP: libcurl failed to initialise");
}

CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

}  // namespace

struct CurlHttpClient::Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::function<void(const HttpResponse&)> done;
  std::array<char, CURL_ERROR_SIZE> error{};
  std::string requestBody;
  curl_slist* headers = nullptr;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    if (t.body.size() + n > t.maxBytes) {
      t.tooLarge = true;
      return 0;  // aborts the transfer
    }
    t.body.append(data, n);
    return n;
  }
};

CurlHttpClient::CurlHttpClient(bool offline) : offline_(offline) {
  GlobalInit();
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("HTTP: cannot create a transfer set; requests will fail");
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& t : transfers_) curl_multi_remove_handle(Multi(multi_), t->easy);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlHttpClient::Fail(std::function<void(const HttpResponse&)> done, std::string error) {
  Log::Warning("HTTP request failed: {}", error);
  scope_.Post([done = std::move(done), error = std::move(error)] {
    if (done) done(HttpResponse{false, 0, {}, error});
  });
}

HttpRequestId CurlHttpClient::Send(const HttpRequest& request,
                                   std::function<void(const HttpResponse&)> done) {
  const HttpRequestId id = ++nextId_;
  if (!IsWebUrl(request.url)) {
    Fail(std::move(done), "refused: only http and https addresses are fetched");
    return id;
  }
  if (offline_) {
    Fail(std::move(done), "no internet connection");
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->maxBytes = request.maxBytes;
  t->done = std::move(done);
  t->easy = curl_easy_init();
  if (!multi_ || !t->easy) {
    Fail(std::move(t->done), "cannot start a transfer");
    return id;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::max(request.timeoutSeconds, 0.1f) * 1000.0f));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error.data());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Tumbra");
  if (request.method != "GET") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (!request.body.empty() || request.method == "POST" || request.method == "PUT" ||
      request.method == "PATCH") {
    t->requestBody = request.body;
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(t->requestBody.size()));
  }
  for (const std::string& line : request.headers)
    t->headers = curl_slist_append(t->headers, line.c_str());
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
    Fail(std::move(t->done), "cannot start a transfer");
    return id;
  }
  transfers_.push_back(std::move(t));
  return id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
  auto it = std::ranges::find_if(transfers_, [id](const auto& t) { return t->id == id; });
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(Multi(multi_), (*it)->easy);
  transfers_.erase(it);
}

void CurlHttpClient::Poll() {
  if (!multi_ || transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t) Finish(*t, msg->data.result);
  }
}

void CurlHttpClient::Finish(Transfer& transfer, int result) {
  HttpResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "response larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (result != CURLE_OK) {
    response.error = transfer.error[0] != '\0' ? std::string(transfer.error.data())
                                               : curl_easy_strerror(static_cast<CURLcode>(result));
  } else if (response.status < 200 || response.status > 299) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
    response.body = std::move(transfer.body);
  }
  if (!response.ok) Log::Warning("HTTP request failed: {}", response.error);
  auto done = std::move(transfer.done);
  const HttpRequestId id = transfer.id;
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  std::erase_if(transfers_, [id](const auto& t) { return t->id == id; });
  scope_.Post([done = std::move(done), response = std::move(response)] {
    if (done) done(response);
  });
}

}  // namespace engine
