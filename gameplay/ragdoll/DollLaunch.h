#pragma once

class Doll;

// The push that launches a doll without a vehicle: an impulse of pushForce scaled by `amount`
// (0 to 1) and a random 0.9 to 1.1, from the push marker toward pushEnd, on every doll part
// within 2 of the marker; the marker is hidden. Nothing when no part is near it.
void PushOff(Doll& doll, float amount);
