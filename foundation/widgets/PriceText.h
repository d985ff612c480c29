#pragma once

#include <string>

// A coin price as cards and item cells show it: up to 1000 the plain number; above, the
// thousands with one decimal (ties to the even digit) and "K", without a trailing ".0"
// (1001 -> "1K", 1250 -> "1.2K", 1500 -> "1.5K", 25000 -> "25K").
std::string PriceText(int price);
