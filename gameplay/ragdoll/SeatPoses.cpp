/*
 * Remembers a pose family and an index in it and has the doll's animation play them. Init comes
 * first, since Next and Prev step through the family it saved.
 */
#include "gameplay/ragdoll/SeatPoses.h"

#include "gameplay/ragdoll/DollAnima.h"

void SeatPoses::Init(std::string_view prefix, int index) {
  // Compared before savedPrefix is overwritten, or a new family would keep the old index.
  if (prefix != savedPrefix) index = 0;
  savedPrefix = prefix;
  currentPose = index;
  if (const DollAnima* poses = anima.get()) poses->Play(savedPrefix, currentPose);
}

void SeatPoses::Load(std::string_view prefix, int index) const {
  if (const DollAnima* poses = anima.get()) poses->Play(prefix, index);
}

void SeatPoses::Next() {
  const DollAnima* poses = anima.get();
  const int count = poses ? poses->PoseCount(savedPrefix) : 1;
  currentPose = currentPose + 1 >= count ? 0 : currentPose + 1;
  if (poses) poses->Play(savedPrefix, currentPose);
}

void SeatPoses::Prev() {
  const DollAnima* poses = anima.get();
  const int count = poses ? poses->PoseCount(savedPrefix) : 1;
  const int previous = currentPose - 1;
  // With 4 poses, 0 steps back to 3, and so does a stale index of 6.
  currentPose = previous < 0 || previous >= count ? count - 1 : previous;
  if (poses) poses->Play(savedPrefix, currentPose);
}

void SeatPoses::Stop() const {
  if (const DollAnima* poses = anima.get()) poses->Stop();
}
