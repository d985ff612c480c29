#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where sound is heard from; the game's sounds are non-positional, so what it carries is
// the master volume over every source.
class AudioListener final : public Component {
 public:
  // 0 to 1; applied by the AudioSystem at the end of the frame.
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
