#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The lucky wheel's rules apart from its screen: the prize table, the weighted draw, the
// free spin's wait and the spin's motion (degrees, degrees per second, seconds).
namespace wheel_spin {

// One segment: its prize code (1 or more: that many coins; 0, -1, -2: three of KIT1, KIT2,
// KIT3) and the lower bound of its draws.
struct Segment {
  int prize = 0;
  int seed = 0;
};

struct Table {
  std::vector<Segment> segments;
  int maxSeed = 100;  // draws run from 0 to maxSeed - 1
};

// content/data/daily/lucky_wheel.json: {"maxSeed": 100, "segments": [{"prize": 500,
// "seed": 0}, ...]}. Segments with an unknown prize code are left out; the bounds must start
// at 0 and rise below maxSeed, else the built-in table is used.
Table LoadTable();
Table TableFromJson(const nlohmann::json& json);
const Table& BuiltInTable();

// The segment a draw `r` (0 to maxSeed - 1) wins: the highest index whose lower bound in
// `prizeSeed` is not above r.
int SegmentFor(const std::vector<int>& prizeSeed, int r);
// The kit index (0 to 2) of a kit prize code, or -1 for coins.
int KitIndex(int prizeCode);

// The angle phase 1 eases over: from the prize marker's direction `toPrize` (from the
// wheel's centre) round to `toPointer`, plus a turn when under half a turn, plus `offset`
// (-5 to 4).
float StoppingAngle(glm::vec2 toPrize, glm::vec2 toPointer, int offset);

// Whole seconds left of the free spin's wait, within 0..duration.
int FreeSpinSecondsLeft(double sinceLastFreeSpin, double duration);
// "Free in 5:07:09"; "Ready" at 0.
std::string CountdownText(int secondsLeft, const std::string& readyText,
                          const std::string& freeInText);

// The turning wheel: whole turns at the drawn speed, then a linear slow-down over the
// stopping angle.
class Motion {
 public:
  enum Phase { kTurns = 0, kEasing = 1, kStopped = 2 };

  // `turns` whole turns (4 or 5) at `speed` degrees per second.
  Motion(float speed, int turns);
  // The degrees to turn in one step of `dt` seconds. Once the whole turns are done, the
  // caller turns the wheel by them and then gives the slow-down's angle to BeginEasing.
  float Step(float dt);
  bool needsStoppingAngle() const { return needsAngle_; }
  void BeginEasing(float stoppingAngle);
  Phase phase() const { return phase_; }
  float speed() const { return spinSpeed_; }
  float angleToGo() const { return toGo_; }

 private:
  float spinSpeed_;
  float baseSpeed_;
  float toGo_;
  float easeAngle_ = 0.0f;
  Phase phase_ = kTurns;
  bool needsAngle_ = false;
};

}  // namespace wheel_spin
