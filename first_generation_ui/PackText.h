#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// A text of a language pack: the pack's string under `key`, or the key itself when there is
// no pack, no such entry or no string there.
std::string PackText(const nlohmann::json* pack, std::string_view key);
// The same from the catalogue's selected pack.
std::string PackText(std::string_view key);
