#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Texture;

// One memory budget for the pixels of every texture that decodes on demand (pictures from
// files, drawn text): the bytes they hold in memory and on drawing devices. Beyond the budget
// the least recently used let go of their pixels, and decode them again when next read or
// drawn. Textures made from pixels (Create, FromPixels, anything changed by SetPixel) are not
// counted and never let go. Main thread only.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;  // bytes

  static void SetBudget(std::size_t bytes);
  static std::size_t budget();
  // Bytes of pixels held now, in memory and on drawing devices.
  static std::size_t heldBytes();
  // Textures holding pixels now.
  static std::size_t heldCount();
  // Once a frame, after drawing: the least recently used let go of their pixels until the
  // held bytes fit the budget. Textures used since the previous call are spared, so one frame
  // that needs more than the budget does not decode its pictures again every frame.
  static void Trim();
  // Every texture that decodes on demand lets go of its pixels.
  static void ReleaseAll();

 private:
  friend class Texture;
  // A texture's held bytes changed, or it was used: it moves to the front.
  static void Touch(const Texture& texture);
  // A texture goes away or stops decoding on demand.
  static void Forget(const Texture& texture);
};

}  // namespace engine
