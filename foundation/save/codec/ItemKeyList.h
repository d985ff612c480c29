#pragma once

#include <string>
#include <string_view>
#include <vector>

// The owned-items text (written with JoinText(keys, '-')): item keys joined by '-' in the order
// they were added
// ("DOLL0-VEHICLE2-LEVEL3"). Read with repeats and empty pieces dropped, the first
// occurrence keeping its place.
std::vector<std::string> ParseItemKeyList(std::string_view text);
