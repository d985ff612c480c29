#pragma once

#include "gameplay/traps/Explosive.h"

// A falling meteor of a shower: any collision shows the meteor effect and blows it up,
// whatever the impact. One that never hits anything goes below the level's lower bound or
// after its lifetime, and a level reset clears every meteor still falling.
class Meteor : public Explosive {
 public:
  float lifetime = 20.0f;  // game seconds

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  float age_ = 0.0f;
};
