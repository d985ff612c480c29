#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The mission event's table and period rule, apart from its widget.
enum class eTypeTaskMissionProgress { BoneBreak = 0, VehicleBreak = 1, FlipScore = 2 };
enum class eTypeBonusMissionProgress { Coin = 0, Item1 = 1, Item2 = 2, Item3 = 3 };

struct BonusMission {
  ::eTypeBonusMissionProgress eTypeBonusMissionProgress = ::eTypeBonusMissionProgress::Coin;
  int amountBonus = 0;
};

struct DataMission {
  int amountTask = 1;
  std::vector<BonusMission> bonusMissions;
};

struct Mission {
  ::eTypeTaskMissionProgress eTypeTaskMissionProgress = ::eTypeTaskMissionProgress::BoneBreak;
  std::vector<DataMission> dataMissions;
};

// Read from content "SO/ScriptableObjectMission": {"missions": [{"eTypeTaskMissionProgress":
// 0, "dataMissions": [{"amountTask": 10, "bonusMissions": [{"eTypeBonusMissionProgress": 0,
// "amountBonus": 500}]}]}]}. A mission without a usable step, a step with a target below 1
// and a bonus of unknown kind are left out.
class ScriptableObjectMission {
 public:
  std::vector<Mission> missions;

  static std::shared_ptr<ScriptableObjectMission> FromJson(const nlohmann::json& json);
  // The mission at a stored index; an index beyond the table wraps into it. Null when none.
  const Mission* At(int index) const;
  // The stored index brought into the table (0 when it is empty).
  int Wrap(int index) const;
};

namespace mission_period {

inline constexpr long long kPeriod = 345600;  // four days, seconds

// Where a period stands at the widget's start, from the whole seconds since the stored reset.
struct Check {
  bool reset = false;     // a full period has run out: move to the next mission
  bool restamp = false;   // the stored moment lay ahead (clock set back): store now again
  long long elapsed = 0;  // seconds into the running period (0..kPeriod-1)
};
// A stored moment in the future counts as elapsed 0 and is stamped again.
Check AtStart(long long secondsSinceStoredReset);

}  // namespace mission_period
