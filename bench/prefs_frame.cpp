// The preferences store's cost per frame: 10,000 reads and 1,000 writes through PlayerPrefs,
// then Engine::Frame, whose end-of-frame commit writes the 1,000 changed keys.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

constexpr int kKeys = 1000;
constexpr int kReadsPerFrame = 10000;
constexpr int kWritesPerFrame = 1000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbra-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Keys of the kinds the game keeps: counters, settings, item lists; a third of each type.
std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("LEVEL" + std::to_string(i) + " play count");
  return keys;
}

void Write(const std::string& key, int i) {
  switch (i % 3) {
    case 0:
      PlayerPrefs::SetInt(key, i);
      break;
    case 1:
      PlayerPrefs::SetFloat(key, static_cast<float>(i) * 0.5f);
      break;
    default:
      PlayerPrefs::SetString(key, "DOLL0,VEHICLE" + std::to_string(i));
      break;
  }
}

// Arg 1: the store on a file in a scratch folder; arg 0: in memory (no commit cost).
void BM_PrefsFrame(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  const ScratchFolder folder;
  engine::Engine engine;
  if (state.range(0) != 0) {
    PlayerPrefs::Open(folder.path());
  } else {
    engine::Application::SetPersistentDataPath("");
  }
  const std::vector<std::string> keys = MakeKeys();
  for (int i = 0; i < kKeys; ++i) Write(keys[i], i);
  engine.Frame(kFrameSeconds);

  int frame = 0;
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (int i = 0; i < kReadsPerFrame; ++i) {
      const std::string& key = keys[i % kKeys];
      switch (i % kKeys % 3) {
        case 0:
          sum += PlayerPrefs::GetInt(key);
          break;
        case 1:
          sum += static_cast<std::int64_t>(PlayerPrefs::GetFloat(key));
          break;
        default:
          sum += static_cast<std::int64_t>(PlayerPrefs::GetString(key).size());
          break;
      }
    }
    benchmark::DoNotOptimize(sum);
    for (int i = 0; i < kWritesPerFrame; ++i) {
      const int index = (frame * 7 + i) % kKeys;
      Write(keys[index], index);
    }
    engine.Frame(kFrameSeconds);
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * (kReadsPerFrame + kWritesPerFrame));
  engine::Log::SetEnabled(true);
}
BENCHMARK(BM_PrefsFrame)->ArgName("file")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
