#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class DrawContext;
struct CameraView;

// Base of everything drawn in the world (sprites, particles, lines, trails). Renderers are
// drawn by each camera whose culling mask has their object's layer, sorted by sorting layer,
// then sorting order, then depth (farther first). A disabled renderer or inactive object is
// not drawn.
class Renderer : public Component {
 public:
  Renderer();

  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id);
  std::string_view sortingLayerName() const;
  // An unknown name is logged and leaves the layer unchanged.
  void SetSortingLayerName(std::string_view name);
  int sortingOrder = 0;

  // Adds this renderer's geometry for one camera. Called only while active and enabled.
  virtual void Draw(DrawContext& context, const CameraView& view) = 0;
  // World z used to sort renderers that share layer and order.
  virtual float sortingDepth() const;

 protected:
  // The object's local-to-world matrix, moved to its interpolated pose between fixed steps
  // when it or an ancestor has an InterpolatedPose.
  glm::mat4 DrawMatrix(float interpolation) const;

 private:
  int sortingLayerID_ = 0;
};

}  // namespace engine
