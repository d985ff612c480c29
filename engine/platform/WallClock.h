#pragma once

namespace engine {

// Real elapsed time that keeps counting while the app is in the background, in seconds on a
// monotonic clock (never set back by a change of the device's date or time zone). Only
// differences between two readings mean anything.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double Seconds() const = 0;
};

// The machine's steady clock.
class SteadyWallClock final : public WallClock {
 public:
  double Seconds() const override;
};

// A clock moved by hand (tests): starts at `start` and only moves on Advance.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(double start = 1000.0) : now_(start) {}
  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace engine
