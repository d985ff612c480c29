#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

// A scroll view of the older widget kit over the canvas's scroll rect on its object: its
// content's offset from the start is the clip offset.
class KitScrollView : public engine::Component {
 public:
  // Back to the origin (the content's top left in view), at rest.
  void ResetPosition();
  // Clears the clip offset: the content back at its anchored origin.
  void ClearClipOffset();
};
