/*
 * Runs the curl-based HTTP client against a small server on the loopback address, so real
 * transfers are tested without an outside network. The server answers on its own thread, while the
 * test thread alternates engine frames with Poll until the callback has stored a response. The
 * tests cover success, the size cap, refused addresses, error statuses, offline mode and
 * cancelling. Callbacks must arrive on a later frame than the Get that asked for them.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/CurlHttpClient.h"
#include "tests/support/EngineTest.h"

namespace {

// A tiny HTTP server on the loopback address that answers by path; it stops with the object.
class LoopbackServer {
 public:
  LoopbackServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port was left at zero by the initialiser, so the system picks a free one and parallel
    // runs do not collide.
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), len);
    listen(listen_, 8);
    // Reads back the port the system chose; Url needs it, so this must come after bind.
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because Serve uses the listening socket as soon as it runs.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The order matters: the flag lets Serve leave its loop, join waits for that, and only then is
    // the socket closed, so the thread does not poll a closed descriptor.
    stop_ = true;
    thread_.join();
    close(listen_);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // The 20 ms limit makes the loop look at stop_ again even when nobody connects; a blocking
      // accept would leave the destructor waiting in join.
      if (poll(&p, 1, 20) <= 0) continue;
      const int client = accept(listen_, nullptr, nullptr);
      if (client < 0) continue;
      char buffer[2048] = {};
      const ssize_t n = recv(client, buffer, sizeof buffer - 1, 0);
      const std::string request(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
      // Cuts the path out of the request line. In "GET /ok HTTP/1.1" the path starts at 4 and the
      // next space is at 7, so 3 characters, "/ok", are taken.
      const std::string reply = Reply(request.substr(4, request.find(' ', 4) - 4));
      // MSG_NOSIGNAL turns a write to a client that has already hung up into an error return;
      // without it SIGPIPE would end the whole test process.
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  static std::string Reply(const std::string& path) {
    auto response = [](const char* status, const std::string& body, const char* extra = "") {
      return std::string("HTTP/1.1 ") + status +
             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
             extra + "\r\n" + body;
    };
    if (path == "/ok") return response("200 OK", "hello");
    // 3000 bytes lies between the two caps used in the test, 2048 and 4096, so the same page fails
    // under one and passes under the other.
    if (path == "/big") return response("200 OK", std::string(3000, 'x'));
    if (path == "/to-file") return response("302 Found", "", "Location: file:///etc/hostname\r\n");
    return response("404 Not Found", "none");
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class HttpTest : public testing_support::EngineTest {
 protected:
  // Runs frames (with a little real time for the transfer) until `done`, for at most 5 s.
  engine::HttpResponse Await(engine::CurlHttpClient& http, const engine::HttpRequest& request) {
    std::optional<engine::HttpResponse> result;
    const std::uint64_t frameOfGet = engine::Time::frameCount();
    http.Get(request, [&](const engine::HttpResponse& r) {
      // Compares with the frame number taken before Get, so an answer delivered within the same
      // frame fails the test.
      EXPECT_GT(engine::Time::frameCount(), frameOfGet);
      result = r;
    });
    EXPECT_FALSE(result.has_value()) << "never inside Get";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(result.has_value());
    // After a timeout this hands back a default response, so the caller can go on and report its
    // own failures.
    return result.value_or(engine::HttpResponse{});
  }
  LoopbackServer server_;
};

TEST_F(HttpTest, RequestsCompleteOnALaterFrameWithTheirBodyOrTheirError) {
  engine::CurlHttpClient http(false);
  struct Case {
    const char* what;
    std::string url;
    std::size_t maxBytes;
    bool ok;
    const char* body;
    const char* errorPart;
  };
  const Case cases[] = {
      {"a page", server_.Url("/ok"), 1024, true, "hello", ""},
      {"a body over the cap", server_.Url("/big"), 2048, false, "", "larger than 2048"},
      {"a body under the cap", server_.Url("/big"), 4096, true, nullptr, ""},
      {"a missing page", server_.Url("/missing"), 1024, false, "", "404"},
      {"a redirect to a file", server_.Url("/to-file"), 1024, false, "", ""},
      {"a file address", "file:///etc/hostname", 1024, false, "", "only http and https"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = Await(http, {c.url, c.maxBytes, 5.0f});
    EXPECT_EQ(r.ok, c.ok) << r.error;
    // A null body means the content is not compared, as for the 3000-byte page.
    if (c.body) {
      EXPECT_EQ(r.body, c.body);
    }
    // An empty errorPart is found in any string, so those rows leave the error text unchecked.
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
  }
  EXPECT_EQ(http.active(), 0u);
}

TEST_F(HttpTest, OfflineEveryRequestFailsAndACancelledOneNeverAnswers) {
  engine::CurlHttpClient offline(true);
  EXPECT_FALSE(Await(offline, {server_.Url("/ok")}).ok);

  engine::CurlHttpClient http(false);
  bool answered = false;
  const auto id =
      http.Get({server_.Url("/ok")}, [&](const engine::HttpResponse&) { answered = true; });
  http.Cancel(id);
  // Gives the cancelled request 50 frames and polls in which a late answer would show.
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    http.Poll();
  }
  EXPECT_FALSE(answered);
}

}  // namespace
