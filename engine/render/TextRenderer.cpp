#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlSurfaces.h"
#include "engine/render/TextureSource.h"

namespace engine {
namespace {

struct Entry {
  std::shared_ptr<Texture> texture;
  std::uint64_t lastUse = 0;
};

struct Cache {
  std::unordered_map<std::string, Entry> entries;
  std::uint64_t clock = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string KeyOf(std::string_view text, const TextStyle& style, TextScript script) {
  std::string key = std::to_string(style.pixelSize) + '/' + std::to_string(style.wrapWidth) + '/' +
                    std::to_string(static_cast<int>(style.align)) + '/' +
                    std::to_string(static_cast<int>(script)) + '/';
  key.append(text);
  return key;
}

void Evict(Cache& cache) {
  if (cache.entries.size() <= TextRenderer::kCacheCapacity) return;
  std::vector<std::uint64_t> uses;
  uses.reserve(cache.entries.size());
  for (const auto& [key, e] : cache.entries) uses.push_back(e.lastUse);
  // Drop the oldest quarter at once, so eviction is rare.
  auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 4);
  std::nth_element(uses.begin(), cut, uses.end());
  const std::uint64_t limit = *cut;
  std::erase_if(cache.entries, [&](const auto& kv) { return kv.second.lastUse < limit; });
}

// A stretch of text drawn with one font.
struct Run {
  std::string text;
  TextScript script;
};

// Splits a line into runs of one font each. A character the chosen font lacks takes the
// font of its own script, else the first font that has it (a Korean name in an Arabic line);
// in a right-to-left line, Latin letters and digits form left-to-right runs. Spaces and
// ASCII punctuation stay in the run they are in. Right-to-left lines list the runs in
// visual order, last run first.
std::vector<Run> SplitByFont(const std::string& text, TextScript script, int size) {
  static constexpr TextScript kOrder[] = {TextScript::Latin, TextScript::Arabic, TextScript::Cjk,
                                          TextScript::Hangul};
  auto has = [size](TextScript s, char32_t c) {
    TTF_Font* f = Fonts::Get(s, size);
    return f && TTF_GlyphIsProvided32(f, c);
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    const bool neutral = c < 0x80 && !std::isalnum(static_cast<int>(c));
    TextScript pick = script;
    if (!neutral) {
      const TextScript own = ScriptOfText(std::string_view(text).substr(start, i - start));
      if (script == TextScript::Arabic && own == TextScript::Latin) pick = TextScript::Latin;
      if (!has(pick, c)) {
        if (has(own, c)) {
          pick = own;
        } else {
          for (TextScript other : kOrder)
            if (has(other, c)) {
              pick = other;
              break;
            }
        }
      }
    }
    if (!runs.empty() && (runs.back().script == pick || neutral))
      runs.back().text.append(text, start, i - start);
    else
      runs.push_back({text.substr(start, i - start), pick});
  }
  if (script == TextScript::Arabic) std::reverse(runs.begin(), runs.end());
  return runs;
}

SurfacePtr DrawRun(const std::string& text, TextScript script, const TextStyle& style) {
  TTF_Font* font = Fonts::Get(script, style.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), white, static_cast<Uint32>(std::max(style.wrapWidth, 0))));
  if (!surface) Log::Error("text: cannot draw '{}': {}", text.substr(0, 40), TTF_GetError());
  return surface;
}

// Single lines whose characters need several fonts are drawn run by run and set side by side
// on a common baseline; wrapped and multi-line text is drawn with the script's font alone.
std::shared_ptr<Texture> Draw(const std::string& text, const TextStyle& style, TextScript script) {
  const bool singleLine = style.wrapWidth <= 0 && text.find('\n') == std::string::npos;
  const auto runs =
      singleLine ? SplitByFont(text, script, style.pixelSize) : std::vector<Run>{{text, script}};
  if (runs.size() == 1) {
    SurfacePtr surface = DrawRun(runs[0].text, runs[0].script, style);
    return surface ? TextureFromSurface(*surface) : nullptr;
  }
  struct Piece {
    std::shared_ptr<Texture> texture;
    int ascent;
  };
  std::vector<Piece> pieces;
  int width = 0, ascent = 0, descent = 0;
  for (const Run& run : runs) {
    SurfacePtr surface = DrawRun(run.text, run.script, style);
    if (!surface) return nullptr;
    const int a = TTF_FontAscent(Fonts::Get(run.script, style.pixelSize));
    pieces.push_back({TextureFromSurface(*surface), a});
    if (!pieces.back().texture) return nullptr;
    width += surface->w;
    ascent = std::max(ascent, a);
    descent = std::max(descent, surface->h - a);
  }
  auto out = Texture::Create(width, ascent + descent);
  int x = 0;
  for (const Piece& p : pieces) {
    const int top = ascent - p.ascent;  // rows from the top of the line
    for (int y = 0; y < p.texture->height(); ++y)
      for (int px = 0; px < p.texture->width(); ++px)
        out->SetPixel32(x + px, out->height() - 1 - (top + y),
                        p.texture->GetPixel32(px, p.texture->height() - 1 - y));
    x += p.texture->width();
  }
  return out;
}

// Draws its text again when the texture's pixels were let go.
class TextSource final : public TextureSource {
 public:
  TextSource(std::string text, const TextStyle& style, TextScript script)
      : text_(std::move(text)), style_(style), script_(script) {}
  std::vector<Color32> Decode(glm::ivec2 size) const override {
    const auto drawn = Draw(text_, style_, script_);
    if (!drawn || drawn->width() != size.x || drawn->height() != size.y) return {};
    return drawn->rawPixels();
  }

 private:
  std::string text_;
  TextStyle style_;
  TextScript script_;
};

}  // namespace

std::shared_ptr<Texture> TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
  return Render(utf8, style, ScriptOfText(utf8));
}

std::shared_ptr<Texture> TextRenderer::Render(std::string_view utf8, const TextStyle& style,
                                              TextScript script) {
  // SDL_ttf stops at a NUL byte: what follows one is not drawn.
  utf8 = utf8.substr(0, utf8.find('\0'));
  if (utf8.empty()) return nullptr;
  Cache& cache = TheCache();
  const std::string key = KeyOf(utf8, style, script);
  if (auto it = cache.entries.find(key); it != cache.entries.end()) {
    it->second.lastUse = ++cache.clock;
    return it->second.texture;
  }
  std::string text(utf8);
  const auto drawn = Draw(text, style, script);
  if (!drawn) return nullptr;
  auto texture = Texture::FromSource(drawn->width(), drawn->height(),
                                     std::make_shared<TextSource>(std::move(text), style, script),
                                     drawn->rawPixels());
  cache.entries[key] = Entry{texture, ++cache.clock};
  Evict(cache);
  return texture;
}

std::size_t TextRenderer::cacheSize() {
  return TheCache().entries.size();
}

void TextRenderer::ClearCache() {
  TheCache().entries.clear();
}

}  // namespace engine
