#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Plays every run at one power through the pointer (for scripted window runs): presses the
// power bar's launch button once the run is ready, releases it when the rising fill reaches
// `power`, and once the end-of-run screen has paid and shown its buttons, taps its replay
// button until `runs` runs are played, then asks the app to quit. Lives across scene loads.
// A fresh profile's tutorial is played as a player plays it: the control it lifts is tapped,
// its prizes are claimed, a picker it opens is closed, and where it sends the player to the
// menu the same level is played again.
class AutoLauncher : public engine::Component {
 public:
  float power = 1.0f;          // 0 to 1
  int runs = 1;                // runs to play before the quit
  float settleSeconds = 0.5f;  // real seconds the ready run is left alone before the press
  float quitSeconds = 1.0f;    // real seconds the end screen stays before the quit

  void Update() override;

 private:
  enum class Step { WaitReady, Hold, WaitEnd, Replay, Quit };
  // A press at `at`, released on the next frame.
  void Tap(glm::vec2 at);
  // Taps what the tutorial or its prize asks for before a launch; whether it tapped.
  bool FollowTutorial();

  Step step_ = Step::WaitReady;
  int played_ = 0;
  float since_ = 0.0f;
  glm::vec2 press_{0.0f};
  bool releasing_ = false;
  bool sentToMenu_ = false;  // the tutorial took the player to the menu between two runs
};
