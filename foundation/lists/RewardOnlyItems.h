#pragma once

#include <optional>
#include <string>
#include <string_view>

// Items that only a reward gives (the ranking's prizes, the daily reward, the seasonal
// events' offers): their cells name the source instead of a price and cannot buy them.
namespace reward_only {

// The caption of the item's source ("RANKING"), or none for an item coins can buy.
std::optional<std::string_view> SourceOf(std::string_view itemKey);
// The toast of a tap on such an item, in the current language: "You can't purchase this
// item here. Get it in ", the caption in lower case, "!".
std::string ToastText(std::string_view caption);

}  // namespace reward_only
