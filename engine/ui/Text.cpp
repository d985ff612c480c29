/*
 * Lays out a label in pixels at the canvas scale and draws it as one textured quad per coloured
 * piece. Draw calls Refresh first, which rebuilds the layout only when its cached key differs,
 * then converts the pixel measures back to canvas units to place lines by the alignment. Glyphs
 * are thus rasterised at their final size while positions stay in the rectangle's units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLanguage.h"

namespace engine {
namespace {

// Rounds to whole pixels and never below 1: size 15 at scale 1.5 gives 22.5, so 23.
int PixelSize(int size, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace

std::string Text::displayedText() const {
  return localizationKey.empty() ? text : TextLanguage::Translate(localizationKey);
}

TextLayout Text::LayoutAt(const std::vector<RichTextRun>& runs, TextScript script, int size,
                          float scale, float width) const {
  return TextLayout::Build(runs, script, PixelSize(size, scale), wrap ? width * scale : 0.0f);
}

void Text::Refresh(float canvasScale) {
  const std::string shown = displayedText();
  // The label's own script wins, then the current language's, and detection from the text comes
  // last.
  const TextScript script =
      font ? *font : TextLanguage::CurrentScript().value_or(ScriptOfText(shown));
  const Rect r = rectTransform().rect();
  // Holds what the layout depends on; a new setting that affects layout must join the key, or
  // changing it would leave the old lines in place.
  Key key{shown,    script, fontSize, resizeTextMinSize, resizeTextMaxSize, resizeTextForBestFit,
          richText, wrap,   r.width,  r.height,          canvasScale};
  if (laidOut_ && *laidOut_ == key) return;
  const std::vector<RichTextRun> runs =
      richText ? ParseRichText(shown) : std::vector<RichTextRun>{{shown, std::nullopt}};
  int size = std::max(fontSize, 1);
  if (resizeTextForBestFit) {
    // The largest size that fits; the smallest one when none does.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    size = lo;
    // Binary search, relying on larger sizes not fitting once a smaller one fails. For 10 to 40
    // with 22 the largest that fits, it tries 25, 17, 21, 23 and 22, and size keeps the last
    // success.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const TextLayout trial = LayoutAt(runs, script, mid, canvasScale, r.width);
      // The half pixel of slack keeps rounding from rejecting a size that just fits.
      const bool fits = trial.fitsWidth && trial.width <= r.width * canvasScale + 0.5f &&
                        trial.height() <= r.height * canvasScale + 0.5f;
      if (fits) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  layout_ = LayoutAt(runs, script, size, canvasScale, r.width);
  shownSize_ = size;
  laidOut_ = std::move(key);
}

void Text::Draw(DrawContext& context, const UiDrawArgs& args) {
  const Color tint = Tint(args);
  if (tint.a <= 0.0f || !context.drawsPixels()) return;
  Refresh(args.canvasScale);
  if (layout_.lines.empty()) return;
  // Refresh leaves laidOut_ set on both of its paths, so it can be read here.
  const TextScript script = laidOut_->script;
  const bool rightToLeft = script == TextScript::Arabic;
  const float scale = args.canvasScale > 0.0f ? args.canvasScale : 1.0f;
  const Rect r = rectTransform().rect();
  // The enum's order matters here: MiddleRight is 5, giving column 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const float height = layout_.height() / scale;
  float top = r.yMax();
  if (row == 1) top = r.center().y + height * 0.5f;
  if (row == 2) top = r.y + height;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const TextStyle style{PixelSize(shownSize_, scale), 0, TextAlign::Left};
  for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
    const TextLayout::Line& line = layout_.lines[i];
    const float lineTop = top - static_cast<float>(i) * layout_.lineHeight / scale;
    float left = r.x;
    if (column == 1) left = r.center().x - line.width / scale * 0.5f;
    if (column == 2) left = r.xMax() - line.width / scale;
    for (const TextLayout::Piece& piece : line.pieces) {
      auto texture = TextRenderer::Render(piece.text, style, script);
      if (!texture) continue;
      const glm::vec2 size = glm::vec2(texture->width(), texture->height()) / scale;
      Color c = tint;
      // A colour tag replaces the tint's colour but is still multiplied by its alpha, so tagged
      // text fades with the rest.
      if (piece.color)
        c = Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * tint.a};
      // Right-to-left lines set their pieces from the right.
      const float x = rightToLeft ? line.width - piece.x - piece.width : piece.x;
      // Y grows upwards and the quad starts at its bottom edge, hence the texture height taken off
      // the line's top.
      DrawLocalQuad(context, toWorld, texture.get(),
                    Rect{left + x / scale, lineTop - size.y, size.x, size.y}, Rect{0, 0, 1, 1}, c);
    }
  }
}

}  // namespace engine
