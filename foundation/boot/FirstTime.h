#pragma once

#include <cstddef>
#include <memory>
#include <string>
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
  // The same faces already encoded as PNG files (made by the build), by slot: a whole PNG of
  // the face's size is written as it is; a slot without one has its face encoded here.
  std::vector<std::string> defaultCustomFacePngs;

  void Awake() override;

 private:
  bool RunSetUp() const;
  bool WriteDefaultFace(std::size_t slot) const;
};
