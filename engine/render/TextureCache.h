#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Texture;

// One memory budget for the pixels of every texture that decodes on demand (pictures from
// files, drawn text): the bytes they hold in memory and on drawing devices. Beyond the budget
// the least recently used let go of their pixels, and decode them again when next read or
// drawn. Those not used for a while let go of theirs too, within the budget, so memory follows
// what the screens show instead of filling the budget with every screen seen since the start.
// Textures made from pixels (Create, FromPixels, anything changed by SetPixel) are not counted
// and never let go. Main thread only.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;  // bytes
  // Ten seconds at 60 frames a second.
  static constexpr std::uint64_t kDefaultIdleFrames = 600;
  // Frames a new scene has to draw what it shows before the rest is let go (SceneChanged).
  static constexpr std::uint64_t kSceneSettleFrames = 30;

  static void SetBudget(std::size_t bytes);
  static std::size_t budget();
  // Frames a texture may go unused before it lets go of its pixels.
  static void SetIdleFrames(std::uint64_t frames);
  static std::uint64_t idleFrames();
  // Bytes of pixels held now, in memory and on drawing devices.
  static std::size_t heldBytes();
  // Textures holding pixels now.
  static std::size_t heldCount();
  // Once a frame, after drawing: textures unused for idleFrames() calls let go of their
  // pixels, then the least recently used until the held bytes fit the budget. Textures used
  // since the previous call are spared, so one frame that needs more than the budget does not
  // decode its pictures again every frame.
  // Returns the bytes let go.
  static std::size_t Trim();
  // Another scene has become active during this frame: a few frames on, the textures not used
  // after this frame let go of their pixels, so the last scene's pictures leave with it. A
  // scene loaded again (a replay) is not another one.
  static void SceneChanged();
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
