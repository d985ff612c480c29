#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"

// Gives the blood effect its colour when it starts: red with the remote setting
// "isRealBlood" 1, else green.
class ChangeBloodColor : public engine::Component {
 public:
  static constexpr engine::Color kRed{0.83137256f, 0.02745098f, 0.0f, 0.8627451f};
  static constexpr engine::Color kGreen{0.14509805f, 1.0f, 0.1764706f, 0.5f};

  engine::Ref<engine::ParticleSystem> particleSystem;  // this object's when not set
  bool isRealBlood = false;

  void Start() override;
};
