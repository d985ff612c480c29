#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Hides a background object whenever it is enabled.
class HiddenBanner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bg;  // set by the scene

  void OnEnable() override {
    if (bg) bg->SetActive(false);
  }
};
