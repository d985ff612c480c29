#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct AppState {
  std::string dataPath;
  DataFolder dataKind = DataFolder::Kept;
  std::string contentPath;
  std::string languageOverride;
  int targetFrameRate = 60;
  bool quit = false;
  int exitCode = 0;
};

AppState& State() {
  static AppState state;
  return state;
}

std::string LanguageFromLocale(std::string_view locale) {
  struct Entry {
    std::string_view code;
    std::string_view name;
  };
  static constexpr Entry kLanguages[] = {
      {"en", "English"},    {"es", "Spanish"}, {"de", "German"},     {"ja", "Japanese"},
      {"pt", "Portuguese"}, {"fr", "French"},  {"ko", "Korean"},     {"zh", "Chinese"},
      {"ar", "Arabic"},     {"it", "Italian"}, {"ru", "Russian"},    {"nl", "Dutch"},
      {"tr", "Turkish"},    {"pl", "Polish"},  {"vi", "Vietnamese"}, {"th", "Thai"},
      {"id", "Indonesian"}, {"sv", "Swedish"}};
  if (locale.size() < 2) return "Unknown";
  const std::string_view code = locale.substr(0, 2);
  for (const auto& e : kLanguages)
    if (e.code == code) return std::string(e.name);
  return "Unknown";
}

}  // namespace

const std::string& Application::persistentDataPath() {
  return State().dataPath;
}

void Application::SetPersistentDataPath(std::string path, DataFolder kind) {
  std::error_code ec;
  if (!path.empty()) std::filesystem::create_directories(path, ec);
  if (ec) Log::Error("Cannot create the data folder '{}': {}", path, ec.message());
  State().dataPath = std::move(path);
  State().dataKind = kind;
}

bool Application::InScratchFolder(const std::filesystem::path& file) {
  const AppState& state = State();
  if (state.dataKind != DataFolder::Scratch || state.dataPath.empty()) return false;
  std::error_code ec;
  const auto folder = std::filesystem::absolute(state.dataPath, ec).lexically_normal();
  const auto inside = std::filesystem::absolute(file, ec).lexically_normal();
  if (ec) return false;
  // Component by component, so "/tmp/run-1x" is not inside "/tmp/run-1".
  auto f = folder.begin(), i = inside.begin();
  for (; f != folder.end() && !f->empty(); ++f, ++i)
    if (i == inside.end() || *i != *f) return false;
  return i != inside.end();
}

const std::string& Application::contentPath() {
  return State().contentPath;
}
void Application::SetContentPath(std::string path) {
  State().contentPath = std::move(path);
}

std::string Application::platform() {
  return "Linux";
}
std::string Application::identifier() {
  return "org.tumbra.game";
}
std::string Application::version() {
  return "0.1.0";
}

std::string Application::systemLanguage() {
  if (!State().languageOverride.empty()) return State().languageOverride;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX")
      return LanguageFromLocale(value);
  }
  return "English";
}

void Application::SetSystemLanguageOverride(std::string language) {
  State().languageOverride = std::move(language);
}

int Application::targetFrameRate() {
  return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  State().targetFrameRate = fps;
}

void Application::Quit(int exitCode) {
  AppState& state = State();
  state.quit = true;
  if (state.exitCode == 0) state.exitCode = exitCode;
}
bool Application::quitRequested() {
  return State().quit;
}
int Application::exitCode() {
  return State().exitCode;
}
void Application::ResetQuit() {
  State().quit = false;
  State().exitCode = 0;
}

}  // namespace engine
