#pragma once

#include <array>
#include <string_view>

// The nine languages that have a pack, in the order a language is matched to its pack.
inline constexpr std::array<std::string_view, 9> kLanguageNames = {
    "English", "Spanish", "German",  "Japanese", "Portuguese",
    "French",  "Korean",  "Chinese", "Arabic"};

// The position of `language` in kLanguageNames, or -1.
int LanguageIndex(std::string_view language);
// The pack language for a device language: the same when it has a pack, else "English".
std::string_view LanguageForDevice(std::string_view deviceLanguage);
