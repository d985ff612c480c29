#include "content/screens/menu/DailyPrizeView.h"

#include <string>
#include <vector>

#include "content/screens/UiParts.h"
#include "menus/daily/DailyPrize.h"

using namespace ui_parts;

namespace {

constexpr float kPicture = 96.0f;
constexpr engine::Color kAmount{1.0f, 0.86f, 0.3f, 1.0f};

struct Piece {
  std::string art;
  std::string amount;
};

}  // namespace

std::string KitArt(int kit) {
  static const char* const kArt[] = {"kits/pinwheel", "kits/missile", "kits/bomb"};
  return kArt[kit < 0 || kit > 2 ? 0 : kit];
}

void BuildDailyPrizeView(engine::Transform& parent, const DailyPrize& prize, float y, float scale) {
  std::vector<Piece> pieces;
  if (prize.coins > 0) pieces.push_back({"ui/coin", std::to_string(prize.coins)});
  for (int kit = 0; kit < DailyPrize::kKitKinds; ++kit)
    if (const int n = prize.kits[static_cast<std::size_t>(kit)]; n > 0)
      pieces.push_back({KitArt(kit), "x" + std::to_string(n)});
  for (const std::string& item : prize.items) pieces.push_back({"ui/daily/gift_box", item});
  const float size = kPicture * scale;
  const float step = size * 1.1f;
  float x = -step * static_cast<float>(pieces.size() - 1) / 2.0f;
  for (const Piece& piece : pieces) {
    Picture("Prize", parent, piece.art, {x, y + size * 0.2f}, {size, size}).raycastTarget = false;
    Label("Amount", parent, piece.amount, static_cast<int>(34.0f * scale), {x, y - size * 0.55f},
          {step + 20.0f, size * 0.45f}, engine::TextAnchor::MiddleCenter, kAmount);
    x += step;
  }
}
