/*
 * Plays one run with no window and turns it into a report that prints as text. PlayHeadlessRun has
 * SetUpHeadlessRun seed the random generator, check the choices and load the scene, then
 * FlyHeadlessRun launches the run and steps it in fixed frames until it leaves SIMULATING or the
 * guard time is up. The chosen level, doll, vehicle and kit travel through the GameData and
 * PlayerPersistentData singletons, and the flight picks the run up from
 * GameController::instance(). The set-up therefore has to succeed first, and both halves need the
 * same options.
 */
#include "content/scenes/HeadlessRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "content/levels/BlankLevel.h"
#include "content/scenes/EditorScene.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/PersistentServices.h"
#include "editor/MapFiles.h"
#include "editor/MapFollowUps.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/SceneLoadFollowUps.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/kits/ExplodingKit.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/ScoreType.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Well past the 90 s cap and the countdown, in game seconds: a run that has not ended by then
// is reported as it stands.
constexpr float kGuardSeconds = 100.0f;
// Limit on the wait for PREGAME_READY. The wait stops at the first frame that gets there, and a
// run that needs more than ten frames counts as failed.
constexpr int kSetUpFrames = 10;

// The bodies of the doll's parts, read once at the launch: the parts and their bodies are
// made with the doll, and a part torn off or destroyed later reads as none.
std::vector<engine::Ref<engine::Rigidbody>> PartBodies(const Doll& doll) {
  std::vector<engine::Ref<engine::Rigidbody>> bodies;
  // Parts whose reference is already empty are left out, so the list can be shorter than
  // doll.parts.
  for (const auto& [name, ref] : doll.parts)
    if (const DollPart* part = ref.get()) bodies.push_back(part->rigidbody);
  return bodies;
}

// Called before the launch and after each frame. It can only lower lowestY and only clear finite,
// so one bad frame marks the whole run.
void TrackParts(const std::vector<engine::Ref<engine::Rigidbody>>& bodies,
                HeadlessRunReport& report) {
  for (const auto& ref : bodies) {
    const engine::Rigidbody* body = ref.get();
    if (!body) continue;
    const glm::vec3 p = body->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      // Skipped before the minimum is taken, since a y of minus infinity would stay the lowest
      // point for the rest of the run. The other bodies are still measured.
      report.finite = false;
      continue;
    }
    report.lowestY = std::min(report.lowestY, p.y);
  }
}

// Chooses the saved map `name` for the next map scene; false, with `error`, when there is none.
bool ChooseSavedMap(const std::string& name, std::string& error) {
  // Tested before the read, so text that is not a plain file name never reaches MapFiles::Read.
  if (!MapFiles::IsPlainName(name)) {
    error = fmt::format("'{}' is not a map name (a plain file name)", name);
    return false;
  }
  auto map = MapFiles::Read(name);
  if (!map) {
    error = fmt::format("there is no readable map '{}' in {}", name, MapFiles::FolderPath());
    return false;
  }
  // Reached only after a successful read, so a failed choice leaves the earlier current map in
  // place.
  MapFollowUps::SetCurrentMap(std::move(*map));
  return true;
}

std::string Joined(const std::vector<std::string>& names) {
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

// What blew up, by name in the order of the first blast of each: "Bomb at 1.50 s" for a
// single one, "Meteor x12 from 2.03 s" for several.
std::string Blasts(const std::vector<std::pair<std::string, float>>& blownUp) {
  // Each entry is a name with its count and the time of its first blast. A searched vector keeps
  // the names in order of first appearance, which a sorted map would lose.
  std::vector<std::pair<std::string, std::pair<int, float>>> byName;
  for (const auto& [name, at] : blownUp) {
    // Compared through a plain reference: clang 14 cannot capture a structured binding.
    const std::string& blast = name;
    auto it = std::find_if(byName.begin(), byName.end(),
                           [&](const auto& entry) { return entry.first == blast; });
    // A repeat raises the count and leaves the time alone: Meteor at 2.03, 2.50 and 3.10 ends as
    // {3, 2.03} and prints "Meteor x3 from 2.03 s".
    if (it == byName.end())
      byName.push_back({name, {1, at}});
    else
      ++it->second.first;
  }
  std::vector<std::string> parts;
  for (const auto& [name, seen] : byName)
    parts.push_back(seen.first == 1
                        ? fmt::format("{} at {:.2f} s", name, seen.second)
                        : fmt::format("{} x{} from {:.2f} s", name, seen.first, seen.second));
  return fmt::format("{}", fmt::join(parts, ", "));
}

// Checks the choices that need no scene: the kit exists, kit presses come with a kit and
// fall at sensible times.
bool CheckKitChoice(const HeadlessRunOptions& options, const GameData& data, std::string& error) {
  if (options.kit >= 0 && !FindItem(data.kitPoolPrefab, options.kit)) {
    error = fmt::format("there is no kit {}", options.kit);
    return false;
  }
  if (!options.useKitAt.empty() && options.kit < 0) {
    error = "the use-kit button needs a kit: choose one";
    return false;
  }
  // Zero is allowed and fires after the first frame of the flight. NaN has to be refused here
  // because FlyHeadlessRun sorts these times, and NaN breaks the ordering std::sort relies on.
  for (const float at : options.useKitAt)
    if (!std::isfinite(at) || at < 0.0f) {
      error = fmt::format("a kit press at {} s is not a time after the launch", at);
      return false;
    }
  return true;
}

// Puts the chosen props on the level's slots.
bool PlaceProps(const HeadlessRunOptions& options, GameController& run, std::string& error) {
  const Level* level = run.currentLevel();
  const GameData* data = GameData::instance();
  for (const HeadlessProp& choice : options.props) {
    // Without a level the count is 0, so the range check refuses every index and level is not null
    // past it.
    const std::size_t slots = level ? level->placers.size() : 0;
    if (choice.slot < 0 || static_cast<std::size_t>(choice.slot) >= slots) {
      error = fmt::format("level {} has no prop slot {} (it has {})", options.level, choice.slot,
                          slots);
      return false;
    }
    const ItemTemplate* prop = data ? FindItem(data->propPoolPrefab, choice.id) : nullptr;
    if (!prop) {
      error = fmt::format("there is no prop {}", choice.id);
      return false;
    }
    PropPlacer* slot = level->placers[static_cast<std::size_t>(choice.slot)].get();
    // Success is read from the slot's currentProp after the call. An empty slot reference gives
    // the same error, and props placed earlier in the list stay where they are.
    if (slot) run.placeProp(choice.id, *slot);
    if (!slot || !slot->currentProp) {
      error = fmt::format("prop {} \"{}\" cannot be placed yet", choice.id, prop->itemName);
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<HeadlessRunReport> PlayHeadlessRun(const HeadlessRunOptions& options,
                                                 std::string& error) {
  // Only the set-up can yield nothing, and it fills error on each of its failures. The flight
  // gives a report even when the guard cuts it short.
  if (!SetUpHeadlessRun(options, error)) return std::nullopt;
  return FlyHeadlessRun(options);
}

bool SetUpHeadlessRun(const HeadlessRunOptions& options, std::string& error) {
  // Seeded before the services and the scene are made, so that draws during their construction
  // follow the seed too.
  engine::Random::InitState(options.seed);
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!data || !player) {
    error = "the catalogue did not load";
    return false;
  }
  const bool onMap = !options.map.empty();
  // With a map named, options.level is not looked up at all, so an unknown level number is no
  // error there.
  const LevelTemplate* level = onMap ? nullptr : FindLevel(data->levelList, options.level);
  if (!onMap && !level) {
    error = fmt::format("there is no level {}", options.level);
    return false;
  }
  const ItemTemplate* doll = FindItem(data->dollPoolPrefab, options.doll);
  if (!doll) {
    error = fmt::format("there is no doll {}", options.doll);
    return false;
  }
  if (options.vehicle >= 0 && !FindItem(data->vehiclePoolPrefab, options.vehicle)) {
    error = fmt::format("there is no vehicle {}", options.vehicle);
    return false;
  }
  if (!CheckKitChoice(options, *data, error)) return false;
  // The checks above write to neither the catalogue nor the profile. From here on both are
  // overwritten, and they keep the choices after the run.
  if (onMap) {
    RegisterMapScenes();
    if (!ChooseSavedMap(options.map, error)) return false;
    data->levelPrefab = BlankLevel();
    data->customLevel = nullptr;
  } else {
    data->levelPrefab = *level;
  }
  // The chosen items are played whether the profile owns them or not.
  player->UnlockAll = true;
  // BuildGameplayScene takes no options, so the choices are handed over through the profile and
  // must be stored before LoadScene.
  player->SetLastDollID(options.doll);
  player->SetLastVehicleID(options.vehicle);
  player->SetLastKitID(options.kit);

  // A second run in the same process finds the scene registered and only loads it again.
  if (engine::SceneManager::BuildIndexOf("gameplay") < 0)
    engine::SceneManager::AddToBuildList("gameplay", BuildGameplayScene);
  engine::SceneManager::LoadScene("gameplay");
  engine::Engine& engine = engine::Engine::Current();
  for (int i = 0; i < kSetUpFrames; ++i) {
    engine.Frame(kFrame);
    // The map list's follow-up once the scene stands.
    if (onMap && i == 0) Seam<SceneLoadFollowUps>::current().BuildChosenMap(false);
    if (GameController* run = GameController::instance();
        run && run->State() == GAMESTATE::PREGAME_READY)
      break;
  }
  // The loop can also end by running out of frames, so the state is tested again. A ready run
  // without a doll fails as well.
  GameController* run = GameController::instance();
  if (!run || run->State() != GAMESTATE::PREGAME_READY || !run->currentDoll()) {
    error = "the run did not set up";
    return false;
  }
  // The catalogue knows the id, yet the run may still hold no kit. That is an error for a kit,
  // while a vehicle that did not appear is only reported as -1.
  if (options.kit >= 0 && !run->currentKit()) {
    error = fmt::format("kit {} cannot be carried yet", options.kit);
    return false;
  }
  // Props come last because their slots belong to the level the run spawned during the frames
  // above.
  return PlaceProps(options, *run, error);
}

HeadlessRunReport FlyHeadlessRun(const HeadlessRunOptions& options) {
  HeadlessRunReport report;
  GameController* run = GameController::instance();
  if (!run) return report;
  engine::Engine& engine = engine::Engine::Current();
  if (const GameData* data = GameData::instance()) {
    if (!options.map.empty())
      report.levelName = options.map;
    else if (const LevelTemplate* level = FindLevel(data->levelList, options.level))
      report.levelName = level->levelName;
    if (const ItemTemplate* doll = FindItem(data->dollPoolPrefab, options.doll))
      report.dollName = doll->itemName;
  }
  if (const Level* spawned = run->currentLevel()) report.levelBottom = spawned->yBound.x;
  const engine::Ref<Doll> flying = run->currentDoll();
  // Starts at infinity so that the first body sets it. The default of 0 would win over a doll that
  // stays above y = 0.
  report.lowestY = std::numeric_limits<float>::infinity();
  const std::vector<engine::Ref<engine::Rigidbody>> bodies =
      flying ? PartBodies(*flying.get()) : std::vector<engine::Ref<engine::Rigidbody>>{};
  TrackParts(bodies, report);
  const engine::Ref<Vehicle> riding = run->currentVehicle();
  // The spawner's id counts only when a vehicle really stands, otherwise the report would name one
  // that was not played. The kit follows the same rule.
  report.vehicle = riding ? run->spawner.lastVehicleID : -1;
  report.kit = run->currentKit() ? run->spawner.lastKitID : -1;
  const float launched = engine::Time::time();
  auto since = [launched] { return engine::Time::time() - launched; };
  // Both handlers hold this function's locals by reference, so they must be unsubscribed before it
  // returns. Subscribing ahead of startSimulate lets a blast during the launch itself be counted.
  const engine::SubscriptionId explosives = Explosive::onBlowUp().Subscribe(
      [&](Explosive& e) { report.blownUp.emplace_back(e.gameObject().name(), since()); });
  const engine::SubscriptionId kits = ExplodingKit::onBlast().Subscribe(
      [&](ExplodingKit& k) { report.blownUp.emplace_back(k.gameObject().name(), since()); });
  // Sorted latest first, so the next press is at the back and pop_back removes it: {1, 3, 2}
  // becomes {3, 2, 1}, and 1 s is pressed first.
  std::vector<float> presses = options.useKitAt;
  std::sort(presses.begin(), presses.end(), std::greater<>());
  run->startSimulate(options.power);
  while (run->State() == GAMESTATE::SIMULATING && since() < kGuardSeconds) {
    engine.Frame(kFrame);
    if (flying) TrackParts(bodies, report);
    // A press at 0.5 s falls on the first frame whose time has reached 0.5 s, and times that fall
    // within one frame are all handled in it. A press that finds the button hidden is dropped, not
    // kept for later.
    for (; !presses.empty() && presses.back() <= since(); presses.pop_back()) {
      // A press needs the button: it hides once the kit has no use left.
      const engine::GameObject* button = run->buttons.useKitButton.get();
      if (button && button->activeSelf()) run->UseKit();
    }
  }
  Explosive::onBlowUp().Unsubscribe(explosives);
  ExplodingKit::onBlast().Unsubscribe(kits);

  report.gameSeconds = engine::Time::time() - launched;
  // The enum value is the index into byKind, which has six places, so a new kind with a value of 6
  // or more needs a larger array.
  const Score& sheet = run->scoreP1;
  for (SCORE_TYPE type : kScoreTypes)
    report.byKind[static_cast<std::size_t>(type)] = sheet.tally(type);
  report.total = sheet.totalScore;
  report.ended = run->endedBy;
  // Asked through the references again, because either object may have gone during the flight. The
  // fields then keep their defaults.
  if (const Vehicle* v = riding.get()) report.vehicleBreaks = v->totalBreaks;
  if (const Doll* d = flying.get()) {
    report.flightTime = d->flight.TotalAirTime;
    report.flips = d->flight.TotalFlipCount;
    report.broken = d->listBreakPart;
    report.torn = d->listTornPart;
  }
  return report;
}

std::string HeadlessRunReport::Format(const HeadlessRunOptions& options) const {
  // FlyHeadlessRun stores the map's name in levelName when a map was played. The options passed
  // here must be the ones the run was made with.
  const std::string where = options.map.empty()
                                ? fmt::format("level {} \"{}\"", options.level, levelName)
                                : fmt::format("map \"{}\"", levelName);
  std::string out = fmt::format(
      "{}, doll {} \"{}\", vehicle {}, kit {}, power {:.2f}, seed {}\n", where, options.doll,
      dollName, vehicle < 0 ? std::string("none") : std::to_string(vehicle),
      kit < 0 ? std::string("none") : std::to_string(kit), options.power, options.seed);
  for (SCORE_TYPE type : kScoreTypes)
    out +=
        fmt::format("{:<10} {:>8}\n", ScoreTypeName(type), byKind[static_cast<std::size_t>(type)]);
  out += fmt::format("{:<10} {:>8}\n", "total", total);
  out += fmt::format("ended      {} after {:.2f} s\n",
                     ended == RunEnd::None ? "unfinished" : RunEndName(ended), gameSeconds);
  // The cast drops the fraction, so 2.9 flips print as 2.
  out += fmt::format("flight     {:.2f} s, {} flips\n", flightTime, static_cast<int>(flips));
  out += fmt::format("broken     {}\n", Joined(broken));
  out += fmt::format("torn       {}\n", Joined(torn));
  if (vehicle >= 0) out += fmt::format("wrecked    {} vehicle joints\n", vehicleBreaks);
  // Runs with nothing explosive print the sheet as it always was.
  if (!blownUp.empty()) out += fmt::format("blew up    {}\n", Blasts(blownUp));
  return out;
}
