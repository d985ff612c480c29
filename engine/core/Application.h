#pragma once

#include <filesystem>
#include <string>

namespace engine {

// How long the files of the data folder must last. The player's folder is kept, and every file
// in it is written durably; a scratch folder (a headless run's, made for it and removed at its
// end) is thrown away with the process, so what is written there skips the syncs to disk.
enum class DataFolder { Kept, Scratch };

// Facts about the running application and its data folder.
class Application {
 public:
  // The folder for the player's files (preferences, maps, faces); created when set.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path, DataFolder kind = DataFolder::Kept);
  // Whether `file` lies inside a scratch data folder (never for a kept one).
  static bool InScratchFolder(const std::filesystem::path& file);
  // Where the shipped content (data tables, art, sounds) is read from.
  static const std::string& contentPath();
  static void SetContentPath(std::string path);

  static std::string platform();    // "Linux"
  static std::string identifier();  // the app's package identifier
  static std::string version();
  // The device language by name ("English", "Spanish", ..., "Unknown"), from the locale
  // environment unless overridden (tests).
  static std::string systemLanguage();
  static void SetSystemLanguageOverride(std::string language);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Ends the frame loop; the process then exits with `exitCode` (a failure is never overwritten
  // by a later success).
  static void Quit(int exitCode = 0);
  static bool quitRequested();
  static int exitCode();
  static void ResetQuit();
};

}  // namespace engine
