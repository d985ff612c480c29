#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

// The player's preferences on the current Engine (its PrefsSystem). Reads come from memory;
// changes are written at the end of the frame in which they were made, on Save and on
// shutdown. Used before Open, the store opens itself in Application::persistentDataPath(),
// in memory only when that is a scratch folder (thrown away with the process), or in memory
// (logged) while it is unset. Main thread only.
class PlayerPrefs {
 public:
  // The file name of the store inside the data folder.
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens "<dataDir>/prefs.sqlite" on the current Engine (creating the folder), committing
  // and replacing any store opened before. Returns true when changes will reach the file.
  static bool Open(const std::filesystem::path& dataDir);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the pending changes now.
  static void Save();

  // The store in use (opened on first use as above).
  static PrefsStore& store();
};

}  // namespace engine
