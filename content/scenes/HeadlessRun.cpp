#include "content/scenes/HeadlessRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/scenes/GameplayScene.h"
#include "content/scenes/PersistentServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/ScoreType.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Well past the 90 s cap and the countdown, in game seconds: a run that has not ended by then
// is reported as it stands.
constexpr float kGuardSeconds = 100.0f;
constexpr int kSetUpFrames = 10;

const LevelTemplate* FindLevel(const std::vector<LevelTemplate>& levels, int id) {
  for (const LevelTemplate& level : levels)
    if (level.levelID == id) return &level;
  return nullptr;
}

const ItemTemplate* FindItem(const std::vector<ItemTemplate>& pool, int id) {
  for (const ItemTemplate& item : pool)
    if (item.id == id) return &item;
  return nullptr;
}

void TrackParts(const Doll& doll, HeadlessRunReport& report) {
  for (const auto& [name, ref] : doll.parts) {
    const DollPart* part = ref.get();
    const engine::Rigidbody* body = part ? part->rigidbody.get() : nullptr;
    if (!body) continue;
    const glm::vec3 p = body->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      report.finite = false;
      continue;
    }
    report.lowestY = std::min(report.lowestY, p.y);
  }
}

std::string Joined(const std::vector<std::string>& names) {
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

std::optional<HeadlessRunReport> PlayHeadlessRun(const HeadlessRunOptions& options,
                                                 std::string& error) {
  if (!SetUpHeadlessRun(options, error)) return std::nullopt;
  return FlyHeadlessRun(options);
}

bool SetUpHeadlessRun(const HeadlessRunOptions& options, std::string& error) {
  engine::Random::InitState(options.seed);
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!data || !player) {
    error = "the catalogue did not load";
    return false;
  }
  const LevelTemplate* level = FindLevel(data->levelList, options.level);
  if (!level) {
    error = fmt::format("there is no level {}", options.level);
    return false;
  }
  const ItemTemplate* doll = FindItem(data->dollPoolPrefab, options.doll);
  if (!doll) {
    error = fmt::format("there is no doll {}", options.doll);
    return false;
  }
  data->levelPrefab = *level;
  // The chosen items are played whether the profile owns them or not.
  player->UnlockAll = true;
  player->SetLastDollID(options.doll);
  player->SetLastVehicleID(options.vehicle);
  player->SetLastKitID(options.kit);

  if (engine::SceneManager::BuildIndexOf("gameplay") < 0)
    engine::SceneManager::AddToBuildList("gameplay", BuildGameplayScene);
  engine::SceneManager::LoadScene("gameplay");
  engine::Engine& engine = engine::Engine::Current();
  for (int i = 0; i < kSetUpFrames; ++i) {
    engine.Frame(kFrame);
    if (GameController* run = GameController::instance();
        run && run->State() == GAMESTATE::PREGAME_READY)
      break;
  }
  GameController* run = GameController::instance();
  if (!run || run->State() != GAMESTATE::PREGAME_READY || !run->currentDoll()) {
    error = "the run did not set up";
    return false;
  }
  return true;
}

HeadlessRunReport FlyHeadlessRun(const HeadlessRunOptions& options) {
  HeadlessRunReport report;
  GameController* run = GameController::instance();
  if (!run) return report;
  engine::Engine& engine = engine::Engine::Current();
  if (const GameData* data = GameData::instance()) {
    if (const LevelTemplate* level = FindLevel(data->levelList, options.level))
      report.levelName = level->levelName;
    if (const ItemTemplate* doll = FindItem(data->dollPoolPrefab, options.doll))
      report.dollName = doll->itemName;
  }
  if (const Level* spawned = run->currentLevel()) report.levelBottom = spawned->yBound.x;
  const engine::Ref<Doll> flying = run->currentDoll();
  report.lowestY = std::numeric_limits<float>::infinity();
  if (const Doll* d = flying.get()) TrackParts(*d, report);
  report.vehicle = run->currentVehicle() ? run->spawner.lastVehicleID : -1;
  report.kit = run->currentKit() ? run->spawner.lastKitID : -1;
  const float launched = engine::Time::time();
  run->startSimulate(options.power);
  while (run->State() == GAMESTATE::SIMULATING && engine::Time::time() - launched < kGuardSeconds) {
    engine.Frame(kFrame);
    if (const Doll* d = flying.get()) TrackParts(*d, report);
  }

  report.gameSeconds = engine::Time::time() - launched;
  const Score& sheet = run->scoreP1;
  for (SCORE_TYPE type : kScoreTypes)
    report.byKind[static_cast<std::size_t>(type)] = sheet.tally(type);
  report.total = sheet.totalScore;
  report.ended = run->endedBy;
  if (const Doll* d = flying.get()) {
    report.flightTime = d->flight.TotalAirTime;
    report.flips = d->flight.TotalFlipCount;
    report.broken = d->listBreakPart;
    report.torn = d->listTornPart;
  }
  return report;
}

std::string HeadlessRunReport::Format(const HeadlessRunOptions& options) const {
  std::string out =
      fmt::format("level {} \"{}\", doll {} \"{}\", vehicle {}, kit {}, power {:.2f}, seed {}\n",
                  options.level, levelName, options.doll, dollName,
                  vehicle < 0 ? std::string("none") : std::to_string(vehicle),
                  kit < 0 ? std::string("none") : std::to_string(kit), options.power, options.seed);
  for (SCORE_TYPE type : kScoreTypes)
    out +=
        fmt::format("{:<10} {:>8}\n", ScoreTypeName(type), byKind[static_cast<std::size_t>(type)]);
  out += fmt::format("{:<10} {:>8}\n", "total", total);
  out += fmt::format("ended      {} after {:.2f} s\n",
                     ended == RunEnd::None ? "unfinished" : RunEndName(ended), gameSeconds);
  out += fmt::format("flight     {:.2f} s, {} flips\n", flightTime, static_cast<int>(flips));
  out += fmt::format("broken     {}\n", Joined(broken));
  out += fmt::format("torn       {}\n", Joined(torn));
  return out;
}
