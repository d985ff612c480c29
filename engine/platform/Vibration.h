#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The device vibrator: vibrate for a number of milliseconds, cancel the running vibration.
class VibratorService {
 public:
  virtual ~VibratorService() = default;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  virtual void Cancel() = 0;
};

// The desktop stand-in: nothing shakes; every request is recorded in the order it came.
class DesktopVibrator final : public VibratorService {
 public:
  struct Request {
    enum class Kind : std::uint8_t { Vibrate, Cancel };
    Kind kind = Kind::Vibrate;
    std::int64_t milliseconds = 0;  // 0 for a cancel
    friend bool operator==(const Request&, const Request&) = default;
  };

  void Vibrate(std::int64_t milliseconds) override;
  void Cancel() override;

  const std::vector<Request>& requests() const { return requests_; }
  void Clear() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};

// The current engine's vibrator: a DesktopVibrator unless another service was set.
class Vibrator {
 public:
  static VibratorService& service();
  // Replaces the current engine's service (tests, other platforms); null is ignored.
  static void SetService(std::unique_ptr<VibratorService> service);

  static void Vibrate(std::int64_t milliseconds) { service().Vibrate(milliseconds); }
  static void Cancel() { service().Cancel(); }
};

}  // namespace engine
