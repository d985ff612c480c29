#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Texture;
}

// The first-run set-up, at wake while "IsFirstPlay" is 0: creates the map and face folders,
// writes the default faces into slots 0, 1, ... and stamps the mission event's reset time;
// only then is "IsFirstPlay" set to 1, so an interrupted set-up runs again whole next time
// (every step is safe to repeat).
class FirstTime : public engine::Component {
 public:
  // Set on the scene object: the faces of slots 0, 1, ... in order.
  std::vector<std::shared_ptr<const engine::Texture>> defaultCustomFaces;

  void Awake() override;

 private:
  bool RunSetUp() const;
};
