/*
 * Sends each line first to the capture hook, if one is set, then to stderr if the log is enabled.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

bool g_enabled = true;
// A local static is built on first call, so logging during static initialization elsewhere finds a
// valid hook.
Log::Capture& CaptureHook() {
  static Log::Capture hook;
  return hook;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::SetEnabled(bool enabled) {
  g_enabled = enabled;
}
bool Log::enabled() {
  return g_enabled;
}
void Log::SetCapture(Capture capture) {
  CaptureHook() = std::move(capture);
}

void Log::Write(LogLevel level, std::string_view line) {
  if (const auto& hook = CaptureHook()) hook(level, line);
  if (!g_enabled) return;
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
