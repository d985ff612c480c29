#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/screens/UIElementAnim.h"

// The no-connection popup: shows its message and plays its waiting animation when it
// starts; CheckNetWork opens the Wi-Fi settings and closes it, Close just closes it.
class PopUpCheckInternet : public engine::Component {
 public:
  engine::Ref<engine::Text> myText;     // set by the scene
  engine::Ref<UIElementAnim> animWait;  // set by the scene

  void Start() override;
  void CheckNetWork();
  void Close();
};
