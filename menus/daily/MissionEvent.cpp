/*
 * Builds the event's mission table from JSON and answers which mission an index means and whether
 * a period has run out. Reading is tolerant: an unusable bonus, step or mission is dropped and the
 * rest is kept, so the table may come out empty but its missions each have at least one step.
 * Index lookups wrap, so a stored index outlives a table that got shorter.
 */
#include "menus/daily/MissionEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace {

int Field(const nlohmann::json& object, const char* key, int fallback) {
  const auto it = object.find(key);
  return it == object.end() ? fallback : engine::JsonInteger<int>(*it, fallback);
}

std::vector<BonusMission> BonusesFromJson(const nlohmann::json& json) {
  std::vector<BonusMission> bonuses;
  if (!json.is_array()) return bonuses;
  for (const auto& entry : json) {
    if (!entry.is_object()) continue;
    // The fallbacks of -1 and 0 lie outside the accepted ranges, so an entry lacking either key is
    // dropped by the check below.
    const int kind = Field(entry, "eTypeBonusMissionProgress", -1);
    const int amount = Field(entry, "amountBonus", 0);
    if (kind < 0 || kind > static_cast<int>(eTypeBonusMissionProgress::Item3) || amount < 1) {
      engine::Log::Warning("mission event: a bonus of kind {} and amount {} is left out", kind,
                           amount);
      continue;
    }
    bonuses.push_back({static_cast<eTypeBonusMissionProgress>(kind), amount});
  }
  return bonuses;
}

}  // namespace

std::shared_ptr<ScriptableObjectMission> ScriptableObjectMission::FromJson(
    const nlohmann::json& json) {
  auto asset = std::make_shared<ScriptableObjectMission>();
  const auto missions = json.is_object() ? json.find("missions") : json.end();
  if (missions == json.end() || !missions->is_array()) {
    engine::Log::Warning("mission event: the missions are missing");
    return asset;
  }
  for (const auto& entry : *missions) {
    if (!entry.is_object()) continue;
    const int kind = Field(entry, "eTypeTaskMissionProgress", -1);
    if (kind < 0 || kind > static_cast<int>(eTypeTaskMissionProgress::FlipScore)) {
      engine::Log::Warning("mission event: a mission of unknown kind {} is left out", kind);
      continue;
    }
    Mission mission;
    mission.eTypeTaskMissionProgress = static_cast<eTypeTaskMissionProgress>(kind);
    if (const auto steps = entry.find("dataMissions"); steps != entry.end() && steps->is_array())
      for (const auto& step : *steps) {
        if (!step.is_object()) continue;
        DataMission data;
        data.amountTask = Field(step, "amountTask", 0);
        // Targets stay at 1 or more because MissionProgress::Init divides by them.
        if (data.amountTask < 1) continue;
        if (const auto bonuses = step.find("bonusMissions"); bonuses != step.end())
          data.bonusMissions = BonusesFromJson(*bonuses);
        mission.dataMissions.push_back(std::move(data));
      }
    if (mission.dataMissions.empty()) {
      engine::Log::Warning("mission event: a mission without steps is left out");
      continue;
    }
    asset->missions.push_back(std::move(mission));
  }
  return asset;
}

int ScriptableObjectMission::Wrap(int index) const {
  if (missions.empty()) return 0;
  const int count = static_cast<int>(missions.size());
  // The remainder of a negative index is negative in C++, hence the added count: with 3 missions,
  // -1 gives 2 and 7 gives 1.
  return ((index % count) + count) % count;
}

// The pointer leads into the missions vector and holds only while that vector is unchanged.
const Mission* ScriptableObjectMission::At(int index) const {
  if (missions.empty()) return nullptr;
  return &missions[static_cast<std::size_t>(Wrap(index))];
}

namespace mission_period {

// However many periods have passed, the answer is a single reset with elapsed 0; 345599 s still
// counts as running, 345600 s resets.
Check AtStart(long long since) {
  if (since < 0) return {false, true, 0};
  if (since >= kPeriod) return {true, false, 0};
  return {false, false, since};
}

}  // namespace mission_period
