/*
 * Paints an image with the neighbour of a given colour index, wrapping round at both ends of the
 * list.
 */
#include "menus/settings/BGColorChange.h"

namespace {

void Show(const std::vector<engine::Color>& colors, engine::Image* image, long long at) {
  if (!image || colors.empty()) return;
  const auto count = static_cast<long long>(colors.size());
  // In C++ the remainder of a negative number is negative, hence the second step: with 3 colours,
  // -1 gives -1, then 2, the last entry.
  const long long wrapped = ((at % count) + count) % count;
  image->color = colors[static_cast<std::size_t>(wrapped)];
}

}  // namespace

void BGColorChange::NextColor(const std::vector<engine::Color>& colors, engine::Image* image,
                              int index) {
  // Widened before the step so that the largest int does not overflow.
  Show(colors, image, static_cast<long long>(index) + 1);
}

void BGColorChange::PrevColor(const std::vector<engine::Color>& colors, engine::Image* image,
                              int index) {
  Show(colors, image, static_cast<long long>(index) - 1);
}
