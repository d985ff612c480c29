#pragma once

// The message of the no-connection popup and texts, with its colour markup.
inline constexpr const char* kNoInternetText =
    "Unable to load <color=#f87411>game data</color> please check your "
    "<color=#f87411>internet connection</color> and try again";
