#include "foundation/widgets/PriceText.h"

#include <fmt/format.h>

std::string PriceText(int price) {
  if (price <= 1000) return fmt::format("{}", price);
  // Tenths of a thousand, rounded half to even in whole numbers (no float ties to lose).
  int tenths = price / 100;
  const int rest = price % 100;
  if (rest > 50 || (rest == 50 && tenths % 2 == 1)) ++tenths;
  if (tenths % 10 == 0) return fmt::format("{}K", tenths / 10);
  return fmt::format("{}.{}K", tenths / 10, tenths % 10);
}
