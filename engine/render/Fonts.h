#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/render/TextScript.h"

namespace engine {

// The fonts text is drawn with, one per script, opened on first use at each pixel size:
// DejaVu Sans for Latin and Arabic (Arabic shaped right to left by HarfBuzz), Droid Sans
// Fallback for Chinese and Japanese, Nanum Gothic for Korean (Droid Sans Fallback has no
// Hangul). Paths may be replaced (tests, shipped fonts).
class Fonts {
 public:
  // The font for `script` at `pixelSize` (clamped to 1..512); null when no font file opens.
  static TTF_Font* Get(TextScript script, int pixelSize);
  static const std::string& path(TextScript script);
  // Replaces the font file of a script (closes the fonts opened so far).
  static void SetPath(TextScript script, std::string path);
};

}  // namespace engine
