#pragma once

#include <cstdint>

// The kind of scene last loaded through scene switching.
enum class eTypeScene : std::int32_t { Home = 0, Editor = 1, Offline = 2, OnlineFake = 3 };
