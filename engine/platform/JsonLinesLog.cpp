/*
 * Opens the file anew for each record and appends one compact line; the first failure sets
 * failed_, which ends writing for the life of the object.
 */
#include "engine/platform/JsonLinesLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

std::string JsonLinesLog::path() const {
  const std::string& dir = Application::persistentDataPath();
  return dir.empty() ? std::string() : (std::filesystem::path(dir) / fileName_).string();
}

void JsonLinesLog::Append(const nlohmann::json& record) {
  if (failed_) return;
  const std::string file = path();
  if (file.empty()) return;
  std::ofstream out(file, std::ios::app);
  // Invalid UTF-8 in a text is replaced rather than failing the whole line.
  if (out) out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Covers a file that did not open as well as a write that failed on the stream.
  if (!out) {
    failed_ = true;
    Log::Error("Cannot append to '{}'; further records stay in memory only", file);
  }
}

}  // namespace engine
