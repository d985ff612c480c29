/*
 * Sorts text and language names into writing systems. ScriptOfText walks UTF-8 one code point at a
 * time through NextCodePoint and tests each against fixed Unicode ranges. ScriptOfLanguage needs
 * no text: it compares names exactly and falls back to Latin.
 */
#include "engine/render/TextScript.h"

namespace engine {
namespace {

bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, Han
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The high bits of the lead byte tell how many bytes follow; a stray continuation byte gives -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload: C3 A9 starts as 0x03, then (0x03 << 6) | 0x29 makes
  // U+00E9.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((cont >> 6) != 0x2) {
      // Moves by one byte, not the whole sequence, so a valid character right after a broken lead
      // byte is still read.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

TextScript ScriptOfText(std::string_view utf8) {
  bool cjk = false, arabic = false;
  for (std::size_t i = 0; i < utf8.size();) {
    // U+FFFD lies outside the three tested ranges, so bad bytes do not affect the result.
    const char32_t c = NextCodePoint(utf8, i);
    if (IsHangul(c)) return TextScript::Hangul;
    cjk = cjk || IsCjk(c);
    arabic = arabic || IsArabic(c);
  }
  return cjk ? TextScript::Cjk : arabic ? TextScript::Arabic : TextScript::Latin;
}

TextScript ScriptOfLanguage(std::string_view language) {
  if (language == "Arabic") return TextScript::Arabic;
  if (language == "Korean") return TextScript::Hangul;
  if (language == "Japanese" || language == "Chinese" || language == "ChineseSimplified" ||
      language == "ChineseTraditional")
    return TextScript::Cjk;
  return TextScript::Latin;
}

}  // namespace engine
