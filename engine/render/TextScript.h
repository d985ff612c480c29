#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The writing systems the game's nine languages use; each has its own font set-up.
enum class TextScript : std::uint8_t {
  Latin,   // English, Spanish, German, Portuguese, French (also Cyrillic, Greek, digits)
  Arabic,  // shaped right to left
  Cjk,     // Chinese and Japanese
  Hangul   // Korean
};

// The script of a text: Hangul when it has any Hangul character, else CJK when it has any Han
// or kana character, else Arabic when it has any Arabic character, else Latin. Bad UTF-8
// bytes are skipped.
TextScript ScriptOfText(std::string_view utf8);
// The code point at `index` of `utf8`, moving `index` past it; a bad byte gives U+FFFD and
// moves by one. `index` must be below utf8.size().
char32_t NextCodePoint(std::string_view utf8, std::size_t& index);

// The script a language (by its name, as Application::systemLanguage gives it) is written in.
TextScript ScriptOfLanguage(std::string_view language);

}  // namespace engine
