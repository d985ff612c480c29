/*
 * Checks the sizes read from the opening bytes of PNG and JPEG files and from SVG tags, and how
 * Texture acts on them. Small builders put together headers with chosen sizes, since no pixels are
 * needed to declare one, and pictures from real encoders serve as a comparison. The later tests
 * load such data as textures: bitmaps with sides out of range are refused, while vector pictures
 * are drawn smaller.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ImageHeader.h"
#include "engine/render/SdlSurfaces.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromText(const std::string& text) {
  return {text.begin(), text.end()};
}

void Big32(Bytes& out, std::uint32_t v) {
  // Highest byte first: 40000 is 0x9C40 and becomes 00 00 9C 40. The shift is signed so that the
  // loop can end below 0.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The start of a PNG file: signature and an IHDR chunk of the given size (its CRC left zero).
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The chunk's data length: 4 bytes of width, 4 of height and the 5 that follow.
  Big32(out, 13);
  for (char c : std::string("IHDR")) out.push_back(static_cast<std::uint8_t>(c));
  Big32(out, width);
  Big32(out, height);
  // Bit depth 8, colour type 6 and three zero method bytes, then the four CRC bytes.
  out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return out;
}

// A JPEG file of the given size without picture data: an APP0 segment (stray bytes after it
// when asked), the baseline frame header, a scan and the end.
Bytes JpegFile(std::uint16_t width, std::uint16_t height, bool strayBytes = false) {
  // A segment's length includes its own two bytes, so 6 covers them and the four letters.
  Bytes out{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
  if (strayBytes) out.insert(out.end(), {0x00, 0x12});
  out.insert(out.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08});
  // A JPEG frame header stores the height before the width.
  for (std::uint16_t v : {height, width}) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
  }
  // Three components of three bytes each. With the count, the sizes, the precision byte and the
  // length field itself, that makes the declared 0x11 = 17 bytes.
  out.insert(out.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
  out.insert(out.end(), {0xFF, 0xDA, 0x00, 0x0C, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 0x3F, 0});
  out.insert(out.end(), {0x00, 0x00, 0xFF, 0xD9});
  return out;
}

Bytes EncodedJpeg(int width, int height) {
  auto texture = engine::Texture::Create(width, height);
  Bytes jpeg;
  auto view = engine::SurfaceView(*texture);
  auto writer = engine::MemoryWriter(jpeg);
  // The 0 tells SDL_image not to close the stream, which writer still holds.
  EXPECT_EQ(IMG_SaveJPG_RW(view.get(), writer.get(), 0, 90), 0) << IMG_GetError();
  return jpeg;
}

TEST(ImageHeader, DeclaredSizesOfPngAndJpeg) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<glm::ivec2> size;
  };
  Bytes cutJpeg = JpegFile(640, 480);
  // The frame marker starts at byte 10 and the height fills bytes 15 and 16, so 17 bytes end just
  // before the width.
  cutJpeg.resize(17);
  Bytes cutPng = PngHeader(4, 4);
  // Signature, chunk length and name take 16 bytes and the width 4, so the height is missing.
  cutPng.resize(20);
  // A width of 0xFFFFFFFF must come out as the largest int; converted plainly it would turn into
  // -1.
  const Case cases[] = {
      {"an encoded PNG", engine::Texture::Create(5, 3)->EncodeToPNG(), glm::ivec2{5, 3}},
      {"an encoded JPEG", EncodedJpeg(16, 8), glm::ivec2{16, 8}},
      {"a PNG header", PngHeader(40000, 7), glm::ivec2{40000, 7}},
      {"a PNG header past the int range", PngHeader(0xFFFFFFFFu, 1), glm::ivec2{0x7FFFFFFF, 1}},
      {"a JPEG frame header", JpegFile(640, 480), glm::ivec2{640, 480}},
      {"a JPEG frame after stray bytes", JpegFile(640, 480, true), glm::ivec2{640, 480}},
      {"a JPEG cut inside its frame header", cutJpeg, std::nullopt},
      {"a PNG cut inside its header", cutPng, std::nullopt},
      {"a JPEG whose scan comes first", Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, std::nullopt},
      {"text", FromText("not an image at all"), std::nullopt},
      {"nothing", Bytes{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DeclaredImageSize(c.bytes), c.size) << c.what;
}

TEST(ImageHeader, SvgDocumentSizes) {
  struct Case {
    const char* tag;
    std::optional<glm::vec2> size;
  };
  // Units convert at 96 pixels per inch: 2in gives 192 and 12pt gives 12 x 96 / 72 = 16. A missing
  // or percentage side is taken from the viewBox unscaled, so width 60 with a 120 x 40 box gives
  // 60 x 40, not 60 x 20. With no box to fall back on, there is no size.
  const Case cases[] = {
      {"<svg width=\"100\" height=\"50\">", glm::vec2{100, 50}},
      {"<svg width='2in' height = \"1.5cm\" >", glm::vec2{192, 96 / 2.54f * 1.5f}},
      {"<svg width=\"12pt\" height=\"10px\" viewBox=\"0 0 1 1\">", glm::vec2{16, 10}},
      {"<svg viewBox=\"0,0,120,40\" width=\"60\">", glm::vec2{60, 40}},
      {"<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 30 60\">", glm::vec2{30, 60}},
      {"<svg\n  stroke-width=\"9\" width=\"10\" height=\"20\">", glm::vec2{10, 20}},
      {"<svg width=\"3000em\" height=\"10em\" viewBox=\"0 0 5 5\">", std::nullopt},
      {"<svg width=\"100%\" height=\"20\">", std::nullopt},
      {"<svg width=\"0\" height=\"20\">", std::nullopt},
      {"<svg viewBox=\"0 0 -5 5\">", std::nullopt},
      {"<svg>", std::nullopt},
      {"<svgx width=\"1\" height=\"1\">", std::nullopt},
      // An attribute given twice reads as its last, as SDL_image takes it.
      {"<svg width=\"8\" height=\"6\" width=\"4\">", glm::vec2{4, 6}},
      {"<svg width=\"8\" height=\"6\" height=\"igh\">", std::nullopt},
      // Elements run from '<' to '>': this <svg is inside another element's tag.
      {"<g <svg width=\"8\" height=\"6\">", std::nullopt},
      {"<svg width=\"8\" height=\"6\"><svg height=\"2\">", glm::vec2{8, 2}},
  };
  for (const Case& c : cases) {
    // The XML declaration in front means that the svg element has to be searched for.
    const std::string text = std::string("<?xml version=\"1.0\"?>") + c.tag + "</svg>";
    const auto got = engine::SvgDocumentSize(FromText(text));
    // Stops here when one side has no size, so that c.size is not dereferenced while empty.
    ASSERT_EQ(got.has_value(), c.size.has_value()) << c.tag;
    if (got) {
      EXPECT_NEAR(got->x, c.size->x, 1e-3f) << c.tag;
      EXPECT_NEAR(got->y, c.size->y, 1e-3f) << c.tag;
    }
  }
}

class HugeImageTest : public testing_support::EngineTest {};

// A few bytes may declare a picture of gigabytes, which decoders would allocate first.
TEST_F(HugeImageTest, PicturesDeclaringHugeSidesAreRefusedBeforeDecoding) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"a PNG of 40000 x 40000", PngHeader(40000, 40000)},
      {"a PNG one pixel too wide", PngHeader(engine::Texture::kMaxSide + 1, 1)},
      {"a PNG of no pixels", PngHeader(0, 10)},
      {"a JPEG of 40000 x 40000", JpegFile(40000, 40000)},
  };
  for (const Case& c : cases) {
    // Without this, a message from the previous case would satisfy the check below.
    log_.Clear();
    EXPECT_FALSE(engine::Texture::LoadImage(c.bytes)) << c.what;
    EXPECT_TRUE(log_.Contains("refused")) << c.what;
  }
  // Only PNG and JPEG are decoded.
  log_.Clear();
  // The opening letters of a BMP file, padded with zeros to 64 bytes.
  Bytes bmp = FromText("BM");
  bmp.resize(64, 0);
  EXPECT_FALSE(engine::Texture::LoadImage(bmp));
  EXPECT_TRUE(log_.Contains("not a PNG or JPEG"));
}

TEST_F(HugeImageTest, HugeSvgPicturesAreMadeSmallerToFit) {
  // Ten pixels wide, 30000 tall.
  const Bytes tall = FromText(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"30000\">"
      "<rect width=\"10\" height=\"30000\" fill=\"#ff0000\"/></svg>");
  struct Case {
    int width, height;
    glm::ivec2 expected;
  };
  // A side of 0 is worked out from the document. Width 100 alone would ask for a height of 300000,
  // so the height is limited and the width shrinks with it to 3. Height 3000 fits, and 10 x 3000 /
  // 30000 gives a width of 1.
  const Case cases[] = {
      {0, 0, {3, engine::Texture::kMaxSide}},
      {100, 0, {3, engine::Texture::kMaxSide}},
      {0, 20000, {3, engine::Texture::kMaxSide}},
      {0, 3000, {1, 3000}},  // small enough: as asked
  };
  for (const Case& c : cases) {
    log_.Clear();
    const auto texture = engine::Texture::LoadSvg(tall, c.width, c.height);
    ASSERT_TRUE(texture) << c.width << "x" << c.height;
    EXPECT_EQ(glm::ivec2(texture->width(), texture->height()), c.expected)
        << c.width << "x" << c.height;
    // The log must mention clamping exactly when the limit was applied, so the last case also
    // checks that it stays silent.
    EXPECT_EQ(log_.Contains("clamped"), c.expected.y == engine::Texture::kMaxSide);
  }
  // Through LoadImage, at the document's own size.
  const auto decoded = engine::Texture::LoadImage(tall);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->height(), engine::Texture::kMaxSide);
}

}  // namespace
