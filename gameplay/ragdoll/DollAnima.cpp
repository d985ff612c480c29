/*
 * Plays the doll's poses by state name, built from a family and an index, and tells how many poses
 * a family has.
 */
#include "gameplay/ragdoll/DollAnima.h"

#include <string>

#include "engine/core/GameObject.h"

void DollAnima::Awake() {
  anima = gameObject().GetComponent<engine::Animation>();
  poseDictionary = {{"NoVehicle", 3},        {"Bicycle", 3},  {"Bed", 2}, {"Sportbike", 3},
                    {"Cannon", 2},           {"SuperCar", 3}, {"Bus", 3}, {"Motorbike", 3},
                    {"FireworksMissile", 2}, {"Sleigh", 1}};
}

int DollAnima::PoseCount(std::string_view family) const {
  const auto it = poseDictionary.find(family);
  // A family missing from the table counts as having one pose.
  return it == poseDictionary.end() ? 1 : it->second;
}

void DollAnima::Play(std::string_view family, int index) const {
  engine::Animation* player = anima.get();
  // Family "Bed" with index 1 asks for the state "Bed1"; if the player has no such state, nothing
  // changes.
  const std::string pose = std::string(family) + std::to_string(index);
  if (player && player->HasState(pose)) player->Play(pose);
}

void DollAnima::Stop() const {
  if (engine::Animation* player = anima.get()) {
    player->Stop();
    // Play does not enable the player again, so this outlasts a later call to it.
    player->SetEnabled(false);
  }
}
