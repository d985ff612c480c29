/*
 * Runs HTTP requests on one libcurl multi handle without blocking. Send sets up a Transfer and
 * adds it to the handle, Poll drives the transfers and collects ended ones, and Finish turns each
 * result into an HttpResponse. Answers to requests are posted through scope_, so neither Send nor
 * Poll calls done directly. Each running Transfer is owned by transfers_, and its easy handle must
 * leave the multi handle before the Transfer is destroyed.
 */
#include "engine/platform/CurlHttpClient.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/CurlLibrary.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

// The header holds the handle as void* and does not include curl.h; this cast gives libcurl its
// own type back.
CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

}  // namespace

// Everything one request needs until it ends. libcurl keeps raw pointers to the object, its error
// buffer, request body and header list, so it is neither copied nor moved; transfers_ moves just
// the unique_ptr.
struct CurlHttpClient::Transfer {
  const CurlLibrary& curl;
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::function<void(const HttpResponse&)> done;
  std::array<char, CURL_ERROR_SIZE> error{};
  std::string requestBody;
  curl_slist* headers = nullptr;

  explicit Transfer(const CurlLibrary& library) : curl(library) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle goes first because it still refers to the header list. Freeing a null list
    // does nothing.
    if (easy) curl.easyCleanup(easy);
    curl.slistFreeAll(headers);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    // With maxBytes 100 and 90 bytes held, a chunk of 10 is kept and one of 11 stops the transfer.
    // The flag lets Finish tell this stop from other write errors.
    if (t.body.size() + n > t.maxBytes) {
      t.tooLarge = true;
      return 0;  // aborts the transfer
    }
    t.body.append(data, n);
    return n;
  }
};

CurlHttpClient::CurlHttpClient(bool offline) : offline_(offline) {
  std::string error;
  // On failure multi_ stays null, and that is what Send and Poll test before they use curl_.
  curl_ = CurlLibrary::Get(error);
  if (!curl_) {
    Log::Error("HTTP: libcurl cannot be loaded ({}); requests will fail", error);
    return;
  }
  multi_ = curl_->multiInit();
  if (!multi_) Log::Error("HTTP: cannot create a transfer set; requests will fail");
}

CurlHttpClient::~CurlHttpClient() {
  // A transfer exists only if multi_ was created, so curl_ is not null inside this loop. Callbacks
  // of transfers still running are dropped uncalled.
  for (auto& t : transfers_) curl_->multiRemoveHandle(Multi(multi_), t->easy);
  transfers_.clear();
  if (multi_) curl_->multiCleanup(Multi(multi_));
}

void CurlHttpClient::Fail(std::function<void(const HttpResponse&)> done, std::string error) {
  Log::Warning("HTTP request failed: {}", error);
  scope_.Post([done = std::move(done), error = std::move(error)] {
    if (done) done(HttpResponse{false, 0, {}, error});
  });
}

HttpRequestId CurlHttpClient::Send(const HttpRequest& request,
                                   std::function<void(const HttpResponse&)> done) {
  // Refused requests use up an id too, so the first call returns 1 whatever its outcome.
  const HttpRequestId id = ++nextId_;
  if (!IsWebUrl(request.url)) {
    Fail(std::move(done), "refused: only http and https addresses are fetched");
    return id;
  }
  if (offline_) {
    Fail(std::move(done), "no internet connection");
    return id;
  }
  if (!multi_) {
    Fail(std::move(done), "cannot start a transfer");
    return id;
  }
  auto t = std::make_unique<Transfer>(*curl_);
  t->id = id;
  t->maxBytes = request.maxBytes;
  t->done = std::move(done);
  t->easy = curl_->easyInit();
  if (!t->easy) {
    // The callback already moved into the Transfer, so it is taken back from there.
    Fail(std::move(t->done), "cannot start a transfer");
    return id;
  }
  CURL* e = t->easy;
  curl_->easySetopt(e, CURLOPT_URL, request.url.c_str());
  curl_->easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_->easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_->easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_->easySetopt(e, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
  // The floor matters because libcurl reads 0 as no time limit: 0 seconds becomes 100 ms, 2.5
  // becomes 2500 ms.
  curl_->easySetopt(e, CURLOPT_TIMEOUT_MS,
                    static_cast<long>(std::max(request.timeoutSeconds, 0.1f) * 1000.0f));
  curl_->easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  // Stops early when the server announces a size over the cap; Write enforces the cap when no size
  // is announced.
  curl_->easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_->easySetopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_->easySetopt(e, CURLOPT_WRITEDATA, t.get());
  curl_->easySetopt(e, CURLOPT_ERRORBUFFER, t->error.data());
  curl_->easySetopt(e, CURLOPT_PRIVATE, t.get());
  curl_->easySetopt(e, CURLOPT_USERAGENT, "Tumbra");
  if (request.method != "GET") curl_->easySetopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // These three methods get a body even when it is empty, so a length of zero is set explicitly.
  if (!request.body.empty() || request.method == "POST" || request.method == "PUT" ||
      request.method == "PATCH") {
    // libcurl does not copy POSTFIELDS, so the text must live as long as the transfer. The
    // explicit size lets it contain zero bytes.
    t->requestBody = request.body;
    curl_->easySetopt(e, CURLOPT_POSTFIELDS, t->requestBody.c_str());
    curl_->easySetopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                      static_cast<curl_off_t>(t->requestBody.size()));
  }
  for (const std::string& line : request.headers)
    t->headers = curl_->slistAppend(t->headers, line.c_str());
  if (t->headers) curl_->easySetopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (curl_->multiAddHandle(Multi(multi_), e) != CURLM_OK) {
    Fail(std::move(t->done), "cannot start a transfer");
    return id;
  }
  transfers_.push_back(std::move(t));
  return id;
}

// Drops the transfer without calling done. An unknown id, or one whose transfer has ended, changes
// nothing.
void CurlHttpClient::Cancel(HttpRequestId id) {
  auto it = std::ranges::find_if(transfers_, [id](const auto& t) { return t->id == id; });
  if (it == transfers_.end()) return;
  curl_->multiRemoveHandle(Multi(multi_), (*it)->easy);
  transfers_.erase(it);
}

void CurlHttpClient::Poll() {
  if (!multi_ || transfers_.empty()) return;
  int running = 0;
  curl_->multiPerform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* msg = curl_->multiInfoRead(Multi(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // Gets back the Transfer pointer that Send stored as CURLOPT_PRIVATE.
    Transfer* t = nullptr;
    curl_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // The result is passed by value because the message does not outlive the handle's removal in
    // Finish.
    if (t) Finish(*t, msg->data.result);
  }
}

void CurlHttpClient::Finish(Transfer& transfer, int result) {
  HttpResponse response;
  curl_->easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  // Tested first, since a stop by Write reaches here as a plain write error that would hide the
  // real reason.
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "response larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (result != CURLE_OK) {
    response.error = transfer.error[0] != '\0' ? std::string(transfer.error.data())
                                               : curl_->easyStrerror(static_cast<CURLcode>(result));
  } else if (response.status < 200 || response.status > 299) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.ok = true;
    response.body = std::move(transfer.body);
  }
  if (!response.ok) Log::Warning("HTTP request failed: {}", response.error);
  // The callback and id are taken out before the erase below, which destroys the transfer.
  auto done = std::move(transfer.done);
  const HttpRequestId id = transfer.id;
  curl_->multiRemoveHandle(Multi(multi_), transfer.easy);
  std::erase_if(transfers_, [id](const auto& t) { return t->id == id; });
  scope_.Post([done = std::move(done), response = std::move(response)] {
    if (done) done(response);
  });
}

}  // namespace engine
