#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. Lines go to stderr while the log is enabled; a capture hook
// (tests) sees every line, enabled or not.
class Log {
 public:
  using Capture = std::function<void(LogLevel, std::string_view)>;

  static void SetEnabled(bool enabled);
  static bool enabled();

  // Installs a hook that receives every line; pass {} to remove it.
  static void SetCapture(Capture capture);

  static void Write(LogLevel level, std::string_view line);

  template <class... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
};

}  // namespace engine
