#include "app/RunCommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/Options.h"
#include "content/scenes/HeadlessRun.h"
#include "content/scenes/HeadlessVersus.h"
#include "editor/MapFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/ScreenCapture.h"

namespace {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tumbra-run-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Copies saved map `name` from the player's map folder into `folder`'s; nothing when the name
// is no plain file name or the map is missing (the run then reports it).
void CopyMap(const std::string& name, const std::string& playerDataDir, const std::string& folder) {
  if (!MapFiles::IsPlainName(name)) return;
  const std::filesystem::path from =
      std::filesystem::path(playerDataDir) / "Map Editor" / (name + ".txt");
  const std::filesystem::path to = std::filesystem::path(folder) / "Map Editor" / (name + ".txt");
  std::error_code ec;
  std::filesystem::create_directories(to.parent_path(), ec);
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

// Keeps the engine of a run in a scratch folder until the process ends, so that its scenes'
// memory goes back with the process instead of object by object. Nothing there waits to be
// written at the end: the preferences are in memory, the board opens only when used, and the
// folder is removed after. Held from a static that is never destroyed, so leak checkers see the
// engine as reachable.
void KeepToTheEnd(std::unique_ptr<engine::Engine> engine) {
  static auto& kept = *new std::vector<std::unique_ptr<engine::Engine>>;
  kept.push_back(std::move(engine));
}

// The scratch folder made without --data-dir is thrown away with the process.
engine::DataFolder FolderKind(const Options& options) {
  return options.dataDir.empty() ? engine::DataFolder::Scratch : engine::DataFolder::Kept;
}

}  // namespace

int PlayRunCommand(const Options& options, const std::function<std::string()>& playerDataDir) {
  ScratchFolder scratch;
  const std::string& folder = options.dataDir.empty() ? scratch.path() : options.dataDir;
  if (folder.empty()) {
    std::fputs("tumbra: cannot make a temporary data folder for the run\n", stderr);
    return 1;
  }
  if (options.dataDir.empty() && !options.map.empty())
    CopyMap(options.map, playerDataDir(), folder);
  engine::Application::SetPersistentDataPath(folder, FolderKind(options));

  HeadlessRunOptions run;
  run.level = options.level;
  run.map = options.map;
  run.doll = options.doll;
  run.vehicle = options.vehicle;
  run.kit = options.kit;
  run.power = options.power;
  run.seed = options.seed.value_or(1);
  run.useKitAt = options.useKitAt;
  for (const auto& [slot, id] : options.props) run.props.push_back({slot, id});
  std::string error;
  std::optional<HeadlessRunReport> report;
  bool shot = true;
  {
    auto engine = std::make_unique<engine::Engine>();
    report = PlayHeadlessRun(run, error);
    // The run's last frame, drawn for it with the software renderer.
    if (report && !options.screenshot.empty())
      shot = engine::ScreenCapture::CaptureScreenshot(options.screenshot);
    if (options.dataDir.empty()) KeepToTheEnd(std::move(engine));
  }
  if (!report) {
    std::fprintf(stderr, "tumbra: %s\n", error.c_str());
    return 1;
  }
  std::fputs(report->Format(run).c_str(), stdout);
  if (!shot) {
    std::fprintf(stderr, "tumbra: cannot save the screenshot '%s'\n", options.screenshot.c_str());
    return 1;
  }
  return 0;
}

int PlayVersusCommand(const Options& options) {
  ScratchFolder scratch;
  const std::string& folder = options.dataDir.empty() ? scratch.path() : options.dataDir;
  if (folder.empty()) {
    std::fputs("tumbra: cannot make a temporary data folder for the match\n", stderr);
    return 1;
  }
  engine::Application::SetPersistentDataPath(folder, FolderKind(options));
  HeadlessVersusOptions match;
  match.level = options.level;
  match.doll = options.doll;
  match.vehicle = options.vehicle;
  match.power = options.power;
  match.seed = options.seed.value_or(1);
  std::string error;
  std::optional<HeadlessVersusReport> report;
  {
    engine::Engine engine;
    report = PlayHeadlessVersus(match, error);
  }
  if (!report) {
    std::fprintf(stderr, "tumbra: %s\n", error.c_str());
    return 1;
  }
  std::fputs(report->Format(match).c_str(), stdout);
  return 0;
}
