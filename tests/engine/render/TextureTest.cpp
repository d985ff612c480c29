#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Art.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlSurfaces.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color32;
using engine::Texture;

const std::string kFixtures = std::string(TUMBRA_FIXTURES_DIR) + "/render/";

std::shared_ptr<Texture> Checker() {
  std::vector<Color32> pixels;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      pixels.push_back({static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                        static_cast<std::uint8_t>(255 - x * 40)});
  return Texture::FromPixels(5, 3, pixels);
}

class TextureTest : public render_test::RenderTest {};

TEST_F(TextureTest, PixelsAreAddressedFromTheLowerLeft) {
  auto t = Checker();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetPixel32(0, 0), (Color32{0, 0, 7, 255}));
  EXPECT_EQ(t->GetPixel32(4, 2), (Color32{200, 200, 7, 95}));
  EXPECT_EQ(t->GetPixel32(5, 0), (Color32{}));  // outside reads clear
  t->SetPixel32(1, 2, {1, 2, 3, 4});
  t->SetPixel32(-1, 0, {9, 9, 9, 9});  // ignored
  EXPECT_EQ(t->GetPixel32(1, 2), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(t->GetPixels32()[2 * 5 + 1], (Color32{1, 2, 3, 4}));
  EXPECT_FALSE(t->SetPixels32(std::vector<Color32>(3)));  // wrong count: unchanged
  EXPECT_EQ(t->GetPixel32(1, 2), (Color32{1, 2, 3, 4}));
  EXPECT_FALSE(Texture::FromPixels(2, 2, std::vector<Color32>(3)));
  // Absurd sizes are clamped, not allocated.
  const auto huge = Texture::Create(1 << 30, 0);
  EXPECT_EQ(huge->width(), Texture::kMaxSide);
  EXPECT_EQ(huge->height(), 1);
  EXPECT_EQ(engine::RenderTexture::Create(-5, 1 << 20)->height(), Texture::kMaxSide);
}

TEST_F(TextureTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  auto original = Checker();
  const auto png = original->EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto decoded = Texture::LoadImage(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 5);
  EXPECT_EQ(decoded->height(), 3);
  EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());

  const std::string path = dataDir_.path() + "/picture.png";
  ASSERT_TRUE(original->SavePNG(path));
  ASSERT_TRUE(original->SavePNG(path));  // replacing works too
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto loaded = Texture::LoadImageFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixels32(), original->GetPixels32());
}

TEST_F(TextureTest, JpegDecodesToCloseColours) {
  auto original = Texture::Create(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      original->SetPixel32(x, y, x < 8 ? Color32{200, 30, 30, 255} : Color32{20, 40, 220, 255});
  std::vector<std::uint8_t> jpeg;
  auto view = engine::SurfaceView(*original);
  auto writer = engine::MemoryWriter(jpeg);
  ASSERT_EQ(IMG_SaveJPG_RW(view.get(), writer.get(), 0, 95), 0) << IMG_GetError();
  auto decoded = Texture::LoadImage(jpeg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 16);
  EXPECT_FALSE(decoded->pixelsHeld());  // its header told the size
  jpeg.resize(jpeg.size() * 2 / 3);
  EXPECT_FALSE(Texture::LoadImage(jpeg));  // cut short
  const Color32 left = decoded->GetPixel32(2, 4), right = decoded->GetPixel32(13, 4);
  EXPECT_NEAR(left.r, 200, 12);
  EXPECT_NEAR(right.b, 220, 12);
  EXPECT_EQ(left.a, 255);
}

TEST_F(TextureTest, BadImageDataYieldsNoneAndALogLine) {
  const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n',
                                          ' ', 'i', 'm', 'a', 'g', 'e'};
  auto png = Checker()->EncodeToPNG();
  png.resize(png.size() / 2);  // cut in the middle of its data
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {{"empty", {}},
                        {"garbage", garbage},
                        {"header only", engine::ReadFileBytes(kFixtures + "truncated.png").value()},
                        {"cut PNG", png}};
  for (const Case& c : cases) {
    log_.Clear();
    EXPECT_FALSE(Texture::LoadImage(c.bytes)) << c.what;
    EXPECT_TRUE(log_.Contains("texture")) << c.what;
  }
  EXPECT_FALSE(Texture::LoadImageFile(dataDir_.path() + "/missing.png"));
  auto keep = Checker();
  EXPECT_FALSE(keep->LoadImageInto(garbage));
  EXPECT_EQ(keep->width(), 5);  // unchanged
  EXPECT_FALSE(keep->SavePNG(dataDir_.path() + "/no/such/folder/x.png"));
}

TEST_F(TextureTest, SvgIsRenderedAtTheRequestedSize) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  for (const Case c : {Case{64, 32, 64, 32}, Case{0, 8, 16, 8}, Case{0, 0, 32, 16}}) {
    auto t = Texture::LoadSvgFile(kFixtures + "art/square-marker.svg", c.width, c.height);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), c.expectedWidth);
    EXPECT_EQ(t->height(), c.expectedHeight);
    // Red on the left half, blue on the right.
    EXPECT_EQ(t->GetPixel32(1, t->height() / 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->GetPixel32(t->width() - 2, t->height() / 2), (Color32{0, 0, 255, 255}));
  }
  const std::string bad = "<svg xmlns='http://www.w3.org/2000/svg'";
  EXPECT_FALSE(Texture::LoadSvg(std::vector<std::uint8_t>(bad.begin(), bad.end()), 16, 16));
  EXPECT_FALSE(Texture::LoadSvgFile(kFixtures + "missing.svg", 16, 16));
}

TEST_F(TextureTest, AnSvgNeverComesOutLargerThanAskedWhateverSdlImageReadsFromIt) {
  // Our reading of the first document and SDL_image's disagree (once that asked for
  // terabytes); the second has sides no float can scale.
  const std::string documents[] = {"<svg =\"\" viewBox=\"\n0 1 15030 1\">",
                                   "<svg width=\"1\" viewBox=\"0 0 1e30 1e-30\"></svg>"};
  struct Case {
    int width, height;
  };
  for (const std::string& document : documents) {
    const std::vector<std::uint8_t> bytes(document.begin(), document.end());
    for (const Case c : {Case{0, 0}, Case{300, 0}, Case{0, 65535}, Case{20000, 20000}}) {
      SCOPED_TRACE(document + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
      const auto t = Texture::LoadSvg(bytes, c.width, c.height);
      if (!t) continue;  // refused is as good
      EXPECT_LE(t->width(), c.width > 0 ? std::min(c.width, Texture::kMaxSide) : Texture::kMaxSide);
      EXPECT_LE(t->height(),
                c.height > 0 ? std::min(c.height, Texture::kMaxSide) : Texture::kMaxSide);
    }
  }
}

// What SDL_image renders an SVG file at when asked for width x height.
glm::ivec2 RenderedBySdlImage(const std::string& path, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  engine::SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface ? glm::ivec2{surface->w, surface->h} : glm::ivec2{0};
}

// The size comes from the header; the decode, asked for that size, must fill it (SDL_image
// fits the picture inside and rounds up, so a side may come out a pixel long, cut, or on a
// thin picture a few pixels short, padded transparent).
TEST_F(TextureTest, EveryPictureOfTheGameDecodesToTheSizeItsHeaderPromises) {
  const auto art = std::filesystem::path(TUMBRA_CONTENT_DIR) / "art";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    ++files;
    const std::string path = entry.path().string();
    for (const glm::ivec2 request : {glm::ivec2{0, 0}, glm::ivec2{150, 0}, glm::ivec2{0, 77},
                                     glm::ivec2{64, 64}, glm::ivec2{333, 97}}) {
      const auto texture = Texture::LoadSvgFile(path, request.x, request.y);
      ASSERT_TRUE(texture) << path;
      const glm::ivec2 size(texture->width(), texture->height());
      const glm::ivec2 decoded = RenderedBySdlImage(path, size.x, size.y);
      EXPECT_TRUE(decoded.x <= size.x + 1 && decoded.y <= size.y + 1 && decoded.x >= size.x - 4 &&
                  decoded.y >= size.y - 4)
          << path << " at " << request.x << "x" << request.y << ": " << decoded.x << "x"
          << decoded.y << " for " << size.x << "x" << size.y;
      EXPECT_FALSE(texture->pixelsHeld());
    }
  }
  EXPECT_GT(files, 10);
}

TEST_F(TextureTest, PicturesDecodeWhenDrawnAtTheSizeDrawn) {
  const std::size_t before = engine::TextureCache::heldBytes();
  auto marker = Texture::LoadSvgFile(kFixtures + "art/square-marker.svg", 64, 32);
  ASSERT_TRUE(marker);
  EXPECT_EQ(engine::TextureCache::heldBytes(), before);
  // 1 x 0.5 units, 20 x 10 pixels on the target: a copy of half the size is enough.
  auto& renderer = AddSprite("marker", {0, 0, 0}, engine::Color::white(),
                             engine::Sprite::Create(marker, {0.5f, 0.5f}, 64.0f));
  auto picture = Draw();
  EXPECT_EQ(engine::TextureCache::heldBytes() - before, 32u * 16u * 4u);
  EXPECT_FALSE(marker->pixelsHeld());  // the device holds the copy
  EXPECT_EQ(At(*picture, -0.3f, 0.0f), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(*picture, 0.3f, 0.0f), (Color32{0, 0, 255, 255}));
  // Drawn three times as large it needs the whole picture.
  renderer.transform().SetLocalScale({3, 3, 1});
  picture = Draw();
  EXPECT_EQ(engine::TextureCache::heldBytes() - before, 64u * 32u * 4u);
  EXPECT_EQ(At(*picture, 1.2f, 0.0f), (Color32{0, 0, 255, 255}));
  // Reading decodes a copy of its own.
  EXPECT_EQ(marker->GetPixel32(1, 16), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(engine::TextureCache::heldBytes() - before, 2u * 64u * 32u * 4u);
}

TEST_F(TextureTest, BeyondTheBudgetTheLeastRecentlyUsedLetGoOfTheirPixels) {
  engine::TextureCache::ReleaseAll();
  const std::size_t bytes = 16 * 8 * 4;
  engine::TextureCache::SetBudget(3 * bytes);
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 4; ++i) {
    pictures.push_back(Texture::LoadSvgFile(kFixtures + "art/square-marker.svg", 16, 8));
    EXPECT_EQ(pictures.back()->GetPixel32(1, 4), (Color32{255, 0, 0, 255}));
    engine::TextureCache::Trim();  // a frame ends
  }
  EXPECT_EQ(engine::TextureCache::heldBytes(), 3 * bytes);
  EXPECT_FALSE(pictures[0]->pixelsHeld());
  EXPECT_TRUE(pictures[3]->pixelsHeld());
  // Read again, the first decodes anew and the next oldest goes at the end of the frame.
  EXPECT_EQ(pictures[0]->GetPixels32(), pictures[3]->GetPixels32());
  engine::TextureCache::Trim();
  EXPECT_FALSE(pictures[1]->pixelsHeld());
  EXPECT_TRUE(pictures[0]->pixelsHeld());
  // A picture changed in place keeps its pixels and leaves the budget.
  pictures[2]->SetPixel32(0, 0, {1, 2, 3, 4});
  EXPECT_FALSE(pictures[2]->decodesOnDemand());
  engine::TextureCache::ReleaseAll();
  EXPECT_EQ(engine::TextureCache::heldBytes(), 0u);
  EXPECT_TRUE(pictures[2]->pixelsHeld());
  EXPECT_EQ(pictures[2]->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
  engine::TextureCache::SetBudget(engine::TextureCache::kDefaultBudget);
}

// Over many frames the held pictures are the ones used lately and the ones of the scene on
// screen, not every one seen since the start.
TEST_F(TextureTest, PicturesUnusedForAWhileOrLeftWithTheirSceneLetGoOfTheirPixels) {
  engine::TextureCache::ReleaseAll();
  auto load = [] { return Texture::LoadSvgFile(kFixtures + "art/square-marker.svg", 16, 8); };
  auto use = [](const Texture& t) { EXPECT_EQ(t.GetPixel32(1, 4), (Color32{255, 0, 0, 255})); };
  auto frames = [](std::uint64_t count, auto each) {
    for (std::uint64_t i = 0; i < count; ++i) {
      each();
      engine::TextureCache::Trim();
    }
  };
  const auto shown = load(), hidden = load(), lastScene = load(), newScene = load();
  for (const auto& t : {shown, hidden, lastScene}) use(*t);
  engine::TextureCache::Trim();
  // Unused for the idle frames: let go; used every frame: kept.
  frames(engine::TextureCache::idleFrames(), [&] { use(*shown); });
  EXPECT_TRUE(hidden->pixelsHeld());
  frames(1, [&] { use(*shown); });
  EXPECT_FALSE(hidden->pixelsHeld());
  EXPECT_TRUE(shown->pixelsHeld());
  // Another scene: what it does not use is let go once it has settled.
  use(*lastScene);  // the frame that switches scenes still draws the last one
  engine::TextureCache::SceneChanged();
  engine::TextureCache::Trim();
  frames(engine::TextureCache::kSceneSettleFrames - 1, [&] {
    use(*shown);
    use(*newScene);
  });
  EXPECT_TRUE(lastScene->pixelsHeld());
  frames(1, [&] {
    use(*shown);
    use(*newScene);
  });
  EXPECT_FALSE(lastScene->pixelsHeld());
  EXPECT_TRUE(shown->pixelsHeld());
  EXPECT_TRUE(newScene->pixelsHeld());
  EXPECT_EQ(engine::TextureCache::heldCount(), 2u);
  // Used again, a picture decodes anew.
  use(*hidden);
  EXPECT_TRUE(hidden->pixelsHeld());
}

// The frames' end notices another scene; a replay of the same scene is not one.
TEST_F(TextureTest, AnotherSceneLetsThePicturesOfTheLastGo) {
  engine::TextureCache::ReleaseAll();
  const auto picture = Texture::LoadSvgFile(kFixtures + "art/square-marker.svg", 64, 32);
  ASSERT_TRUE(picture);
  const auto target = target_;
  auto scene = [&](bool pictured) {
    return [=](engine::Scene&) {
      auto* object = engine::GameObject::Create("Camera");
      object->transform().SetPosition({0, 0, -10});
      auto& camera = object->AddComponent<engine::Camera>();
      camera.orthographicSize = 5.0f;
      camera.SetTargetTexture(target);
      if (!pictured) return;
      engine::GameObject::Create("marker")->AddComponent<engine::SpriteRenderer>().sprite =
          engine::Sprite::Create(picture, {0.5f, 0.5f}, 64.0f);
    };
  };
  engine::SceneManager::AddToBuildList("pictured", scene(true));
  engine::SceneManager::AddToBuildList("plain", scene(false));
  engine::SceneManager::LoadScene("pictured");
  Frames(2);
  EXPECT_EQ(engine::TextureCache::heldCount(), 1u);
  engine::SceneManager::LoadScene("pictured");
  Frames(static_cast<int>(engine::TextureCache::kSceneSettleFrames) + 2);
  EXPECT_EQ(engine::TextureCache::heldCount(), 1u);
  engine::SceneManager::LoadScene("plain");
  Frames(static_cast<int>(engine::TextureCache::kSceneSettleFrames) + 2);
  EXPECT_EQ(engine::TextureCache::heldCount(), 0u);
}

TEST_F(TextureTest, ArtLoadsFromTheContentFolderAndRefusesPathsOutOfIt) {
  engine::Application::SetContentPath(kFixtures);
  engine::Art::ClearCache();
  for (const char* name : {"../art/disc", "/etc/passwd", "", ".", "..", "./disc", "x/../disc",
                           "x/./disc", "disc/", "x/.."}) {
    log_.Clear();
    EXPECT_FALSE(engine::Art::Load(name, 16)) << name;
    EXPECT_TRUE(log_.Contains("bad name")) << name;
  }
  auto disc = engine::Art::Load("disc", 16);
  ASSERT_TRUE(disc);
  EXPECT_EQ(disc->width(), 16);
  EXPECT_EQ(engine::Art::Load("disc", 16), disc);  // cached
  log_.Clear();
  EXPECT_FALSE(engine::Art::Load("...", 16));  // a plain name, of no file
  EXPECT_FALSE(log_.Contains("bad name"));
  engine::Art::ClearCache();
}

TEST_F(TextureTest, RenderToTextureThenReadBackAndEncode) {
  AddSprite("red", {0, 0, 0}, engine::Color::red());
  const auto picture = Draw();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), kWidth);
  EXPECT_EQ(picture->height(), kHeight);
  EXPECT_EQ(At(*picture, 0, 0), (Color32{255, 0, 0, 255}));
  auto again = Texture::LoadImage(picture->EncodeToPNG());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetPixels32(), picture->GetPixels32());

  // A render texture never drawn reads transparent, at its size.
  auto blank = engine::RenderTexture::Create(3, 4)->ReadPixels();
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->width(), 3);
  EXPECT_EQ(blank->GetPixel32(1, 1), (Color32{}));
}

TEST_F(TextureTest, BlitCopiesATextureExactly) {
  auto source = Checker();
  auto target = engine::RenderTexture::Create(source->width(), source->height());
  source->filterMode = engine::FilterMode::Point;
  engine::RenderSystem::Ensure().Blit(*source, *target);
  auto copy = target->ReadPixels();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetPixels32(), source->GetPixels32());
  auto clone = source->Clone();
  clone->SetPixel32(0, 0, {1, 1, 1, 1});
  EXPECT_NE(clone->GetPixel32(0, 0), source->GetPixel32(0, 0));
}

TEST_F(TextureTest, HeadlessScreenCaptureDrawsTheScreenCameras) {
  camera_->SetTargetTexture(nullptr);  // the fixture's camera now draws on the screen
  engine::RenderSystem::Ensure().SetScreenSize({kWidth, kHeight});
  AddSprite("blue", {0, 0, 0}, engine::Color::blue());
  Frames(1);
  const std::string path = dataDir_.path() + "/shot.png";
  ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
  auto shot = Texture::LoadImageFile(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), kWidth);
  EXPECT_EQ(At(*shot, 0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(At(*shot, 2, 3), (Color32{0, 0, 0, 255}));
}

}  // namespace
