/*
 * Follows the cross promotion button from the remote configuration through the image download to
 * its place on screen and the click. The HTTP service leaves requests open until a test answers
 * them, so each test decides what the download brings. The button needs a decoded image before it
 * shows, and its addresses are checked both when fetching and when opening.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "services/PromotionManager.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/ServicesTest.h"

namespace {

class PromotionTest : public ServicesTest {
 protected:
  PromotionManager& Promo() { return *Boot().promo; }
  // Encodes a real 4 by 4 texture, so the decoder gets a valid image and not just bytes with the
  // right beginning.
  static std::string PngBytes() {
    const auto bytes = engine::Texture::Create(4, 4)->EncodeToPNG();
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(PromotionTest, TheButtonSitsTenPixelsInFromItsCorner) {
  PromotionManager& promo = Promo();
  promo.size = {162.0f, 162.0f};
  struct Case {
    int position;
    engine::Rect rect;
  };
  // On a 1080 by 1920 screen the right edge gives 1080 - 162 - 10 = 908 and the bottom edge 1920 -
  // 162 - 10 = 1748. Position 7 is none of the four corners and falls back to the origin without a
  // margin.
  const Case cases[] = {
      {0, {10, 10, 162, 162}},    {1, {10, 1748, 162, 162}}, {2, {908, 10, 162, 162}},
      {3, {908, 1748, 162, 162}}, {7, {0, 0, 162, 162}},
  };
  for (const Case& c : cases) {
    promo.SetPosition(static_cast<CrossPromotionPosition>(c.position));
    EXPECT_EQ(promo.ButtonRect(1080.0f, 1920.0f), c.rect) << c.position;
  }
}

TEST_F(PromotionTest, TheRemoteConfigurationSizesTheButtonFromTheScreenWidth) {
  // Set before the facade boots, because the size is worked out from the width when the
  // configuration arrives: 162 is 15 % of 1080.
  engine::Screen::SetResolution(1080, 1920);
  PromotionManager& promo = Promo();
  Run(2.0f);
  EXPECT_EQ(promo.size, glm::vec2(162.0f, 162.0f));
  EXPECT_EQ(promo.ButtonRect(1080.0f, 1920.0f), (engine::Rect{10, 1748, 162, 162}));
  ASSERT_EQ(http_->requests(), 1);
  EXPECT_EQ(http_->requested()[0].url, "https://promo.test/icon.png");
  EXPECT_EQ(http_->requested()[0].maxBytes, 2u << 20);
}

TEST_F(PromotionTest, OnlyADecodedImageShowsTheButton) {
  PromotionManager& promo = Promo();
  Run(2.0f);
  promo.ShowPromotion();
  struct Case {
    const char* what;
    engine::HttpResponse response;
    bool visible;
  };
  const Case cases[] = {
      {"a failed download", {false, 0, {}, "HTTP status 404"}, false},
      {"bytes that are not an image", {true, 200, "<html>", {}}, false},
      {"a PNG", {true, 200, PngBytes(), {}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    promo.TextureLoaded.reset();
    promo.LoadImage();
    // Answer() returns false once no request is open, which ends the loop. The load after it is
    // then the single open request and receives this case's response.
    while (http_->Answer({})) {
    }  // drop the earlier, still open requests
    promo.LoadImage();
    ASSERT_TRUE(http_->Answer(c.response));
    Frames(1, 0.02f);
    EXPECT_EQ(promo.visible(), c.visible);
  }
  promo.HidePromotion();
  EXPECT_FALSE(promo.visible());
}

TEST_F(PromotionTest, AddressesThatAreNotHttpAreNeitherFetchedNorOpened) {
  PromotionManager& promo = Promo();
  Run(2.0f);
  const int requests = http_->requests();
  promo.SetData("javascript:alert(1)", "file:///etc/passwd", {100.0f, 100.0f});
  EXPECT_EQ(http_->requests(), requests);
  promo.Click();
  EXPECT_TRUE(urls_->opened().empty());
  // The click does reach the URL service, which refuses the address, and it is still counted as a
  // click in analytics.
  EXPECT_EQ(urls_->refused(), (std::vector<std::string>{"javascript:alert(1)"}));
  promo.SetData("https://promo.test/game", "", {100.0f, 100.0f});
  EXPECT_EQ(http_->requests(), requests) << "an empty image address starts no download";
  promo.Click();
  EXPECT_EQ(urls_->opened(), (std::vector<std::string>{"https://promo.test/game"}));
  EXPECT_EQ(analytics_->Count("click_cross_promotion"), 2);
}

}  // namespace
