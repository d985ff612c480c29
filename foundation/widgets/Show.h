#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows and hides a pane on each click.
class Show : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pane;
  bool isOn = false;

  void ShowOnClick();
};
