#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/TextScript.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;
  int wrapWidth = 0;  // pixels; 0 breaks lines only at '\n'
  TextAlign align = TextAlign::Left;
};

// Turns text into textures with SDL_ttf and HarfBuzz, in the font of the text's script (see
// ScriptOfText). A single line may mix scripts: characters the font lacks are drawn with
// another script's font, and right-to-left lines keep Latin words and numbers left to right.
// Glyphs are white with alpha coverage: tint them when drawing. Results are cached by text
// and style, so drawing the same label every frame costs one lookup.
class TextRenderer {
 public:
  // None for empty text or when the text cannot be drawn (logged).
  static std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style);
  // The same with the script given (e.g. from the player's language) instead of detected.
  static std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style,
                                         TextScript script);
  static std::size_t cacheSize();
  static void ClearCache();
  // Most cached texts; the least recently used go first beyond it.
  static constexpr std::size_t kCacheCapacity = 512;
};

}  // namespace engine
