/*
 * Checks which addresses count as web addresses and which ones the desktop opener accepts. The
 * opener sorts each request into an opened or a refused list, which the test compares with the
 * calls made. A last test checks that an offline connection reports no network.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DesktopConnectivity.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(UrlOpenerTest, OnlyAbsoluteHttpAndHttpsAddressesAreWebAddresses) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.com/a?b=1", true},
      {"HTTP://example.com", true},
      {"http://example.com:8080", true},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"ftp://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsWebUrl(c.url), c.web) << c.url;
}

class DesktopUrlOpenerTest : public testing_support::EngineTest {};

TEST_F(DesktopUrlOpenerTest, StoreAddressesAreLoggedAndOthersRefused) {
  engine::DesktopUrlOpener opener(false);
  EXPECT_TRUE(opener.OpenUrl("https://example.com/game"));
  // The opener accepts more than IsWebUrl does: a market address is refused there but opened here.
  EXPECT_TRUE(opener.OpenUrl("market://details?id=com.tumbra"));
  EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(opener.OpenUrl("intent://settings"));
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.com/game",
                                                       "market://details?id=com.tumbra"}));
  // Refused addresses are kept too, so both the file and the intent address must be counted.
  EXPECT_EQ(opener.refused().size(), 2u);
  EXPECT_TRUE(log_.Contains("market://details?id=com.tumbra"));
  EXPECT_TRUE(opener.OpenWifiSettings().has_value());
}

TEST(ConnectivityTest, OfflineReportsNoNetwork) {
  EXPECT_EQ(engine::DesktopConnectivity(true).reachability(),
            engine::NetworkReachability::NotReachable);
}

}  // namespace
