#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweener.h"
#include "foundation/boot/LauncherView.h"

// The "Launcher" scene's loader: switches the debug log off and loads build index 2 behind
// the progress bar, letting it activate only once the bar has run to full.
class Launcher : public engine::Component {
 public:
  // Set on the scene object. The view stands for the bar (loadingImg), the rider (bicycle),
  // the picture (WheelChair) and the dots (Text); one is added when none is set.
  engine::Ref<LauncherView> view;
  std::string WheelChair2;  // the picture shown when the bar starts its last run

  void Awake() override;
  void Start() override;

  // Starts loading the scene of that build index behind the bar.
  void LoadLevel(int scene);

 private:
  engine::Routine LoadAsyncGame(int scene);
  engine::Routine LoadText();
  engine::Tweener RunBarToFull(const std::function<void()>& activate);
};
