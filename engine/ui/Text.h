#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/TextScript.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A label over the rectangle, in the colour of the graphic with rich-text colour tags, broken
// into lines at the rectangle's width; in the Arabic script lines run right to left. Sizes are
// canvas units; the glyphs are rasterised at the canvas's scale, so they stay sharp on any
// window.
class Text final : public Graphic {
 public:
  // Shown as it stands, unless localizationKey is set.
  std::string text;
  // When set, the text shown is this key translated by TextLanguage, in the current language.
  std::string localizationKey;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;  // false: lines break only at '\n'
  // Picks the largest size in [min, max] at which the whole text fits the rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // The script whose font draws the text; none: the current language's, else detected.
  std::optional<TextScript> font;

  // The text as shown (translated when keyed).
  std::string displayedText() const;
  // The size the text was last laid out at (best fit applied), in canvas units.
  int shownFontSize() const { return shownSize_; }
  // The lines as last laid out, in pixels at the canvas scale.
  const TextLayout& layout() const { return layout_; }

  // Lays the text out for the rectangle now (drawing does it when anything changed).
  void Refresh(float canvasScale);

  void Draw(DrawContext& context, const UiDrawArgs& args) override;
  // Lines may run past the rectangle.
  bool staysInsideRect() const override { return false; }

 private:
  struct Key {
    std::string text;
    TextScript script;
    int fontSize, minSize, maxSize;
    bool bestFit, rich, wrap;
    float width, height, scale;
    friend bool operator==(const Key&, const Key&) = default;
  };
  TextLayout LayoutAt(const std::vector<RichTextRun>& runs, TextScript script, int size,
                      float scale, float width) const;

  std::optional<Key> laidOut_;
  TextLayout layout_;
  int shownSize_ = 0;
};

}  // namespace engine
