#pragma once

#include <string>
#include <variant>

namespace engine {

// One stored preference. A value keeps the type it was written with: reading it as another
// type yields the caller's default.
using PrefsValue = std::variant<int, float, std::string>;

}  // namespace engine
