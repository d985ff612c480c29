#pragma once

#include <cstdint>

class Doll;
class GameData;
class Vehicle;

// The records a run keeps in the player data, the catalogue and analytics when it launches and
// when it ends. Each call does nothing where its store or the facade is missing.
namespace RunBookkeeping {

// At the launch: the free-trial plays are used up and the trial label refreshed.
void UseTrialPlays();
// At the launch: "play_char_", "play_level_" and "play_vehicle_" (-1: "no_vehicle") events.
void LogPlayEvents(const GameData& catalogue, int dollId, int levelId, int vehicleId);
// At the launch: the stored play count rises by one and goes to the user property.
void CountPlay();

// At the end: opens the rate popup on every fourth run from the third, unless rated.
void CheckShowRate();
// At the end: the run's counters to the achievements, once per kind; with `coinElement` also
// the score's coins (element 8; the versus match sends none).
void CountAchievements(GameData& catalogue, std::int64_t totalScore, const Doll* doll,
                       const Vehicle* vehicle, bool coinElement = true);
// At the end or a reset: the stored kit choice is forgotten.
void ForgetKitChoice();

}  // namespace RunBookkeeping
