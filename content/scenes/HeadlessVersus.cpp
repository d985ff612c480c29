/*
 * Plays one versus match with no window and reports both sides. PlayHeadlessVersus checks the
 * options, writes the choices into GameData and PlayerPersistentData, draws the opponent, loads
 * "OnlineFake" and steps fixed frames until POSTGAME or the guard time. The seed must be set
 * before the opponent is drawn, and the choices stored before the scene loads. The results are
 * then gathered from the match, its end screen and the profile, and Format turns them into text.
 */
#include "content/scenes/HeadlessVersus.h"

#include <fmt/format.h>

#include <cmath>

#include "content/scenes/PersistentServices.h"
#include "content/scenes/VersusScene.h"
#include "content/screens/menu/FindMatchPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/ScoreType.h"
#include "versus/endgame/EndGameUiControllerOnlineFake.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"
#include "versus/match/VersusPrefs.h"
#include "versus/matchmaking/FindMatchUi.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSetUpFrames = 10;
// Real seconds past the match clock's end: a match that has not ended by then is reported as
// it stands.
constexpr float kGuardSeconds = 10.0f;

// A doll that is gone counts as finite, and so does a part without a body: only a position that
// can be read can fail.
bool Finite(const Doll* doll) {
  if (!doll) return true;
  for (const auto& [name, ref] : doll->parts) {
    const DollPart* part = ref.get();
    const engine::Rigidbody* body = part ? part->rigidbody.get() : nullptr;
    if (!body) continue;
    const glm::vec3 p = body->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  return true;
}

// Serves both sheets. The enum value is the index into the six places of byKind.
void Fill(HeadlessVersusReport::Side& side, const Score& sheet) {
  for (SCORE_TYPE type : kScoreTypes)
    side.byKind[static_cast<std::size_t>(type)] = sheet.tally(type);
  side.total = sheet.totalScore;
}

// Changes nothing and stops at the first failure, so it can run before the catalogue and the
// profile are written.
bool Check(const HeadlessVersusOptions& options, const GameData& data, std::string& error) {
  if (!FindLevel(data.levelList, options.level)) {
    error = fmt::format("there is no level {}", options.level);
    return false;
  }
  if (!FindItem(data.dollPoolPrefab, options.doll)) {
    error = fmt::format("there is no doll {}", options.doll);
    return false;
  }
  if (options.vehicle >= 0 && !FindItem(data.vehiclePoolPrefab, options.vehicle)) {
    error = fmt::format("there is no vehicle {}", options.vehicle);
    return false;
  }
  // Ids from 0 up were looked up above. Below that only -1 has a meaning, so -2 is refused.
  if (options.vehicle < -1) {
    error = fmt::format("there is no vehicle {} (-1 is none)", options.vehicle);
    return false;
  }
  // The isfinite test is needed for NaN, which is neither below 0 nor above 1 and would pass the
  // two range tests.
  if (!std::isfinite(options.power) || options.power < 0.0f || options.power > 1.0f) {
    error = fmt::format("a power of {} is not between 0 and 1", options.power);
    return false;
  }
  if (options.matchSeconds < 0) {
    error = fmt::format("a match of {} s is not a length of time", options.matchSeconds);
    return false;
  }
  if (options.cups < 0) {
    error = fmt::format("{} cups is not a count of cups", options.cups);
    return false;
  }
  return true;
}

}  // namespace

std::optional<HeadlessVersusReport> PlayHeadlessVersus(const HeadlessVersusOptions& options,
                                                       std::string& error) {
  engine::Random::InitState(options.seed);
  EnsurePersistentServices();
  GameData* data = GameData::instance();
  PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!data || !player) {
    error = "the catalogue did not load";
    return std::nullopt;
  }
  if (!Check(options, *data, error)) return std::nullopt;
  // Check has found this level in the same list, so the lookup cannot give null here.
  data->levelPrefab = *FindLevel(data->levelList, options.level);
  player->UnlockAll = true;
  player->SetLastDollID(options.doll);
  player->SetLastVehicleID(options.vehicle);
  // Clears a kit that an earlier run may have left in the profile, as these options have none.
  player->SetLastKitID(-1);
  player->SetPlayerCup(options.cups);
  // One name for the whole match (an unset name is drawn anew on every read).
  player->SetName(player->Name());
  // A player who has been matched before: the bot's vehicle is drawn like its doll.
  engine::PlayerPrefs::SetInt(versus_prefs::kFirstPlayOnline, 1);
  // Uses the seeded generator, so moving this line would change what later draws give for the same
  // seed. Only the name is taken from it for the report; the bot's doll, vehicle and power are
  // read from the match.
  const FindMatchUi::Opponent opponent = FindMatchUi::DrawOpponent(LoadBotNames());

  RegisterVersus();
  engine::SceneManager::LoadScene("OnlineFake");
  engine::Engine& engine = engine::Engine::Current();
  GameControllerOnlineFake* match = nullptr;
  for (int i = 0; i < kSetUpFrames; ++i) {
    engine.Frame(kFrame);
    match = GameControllerOnlineFake::instance();
    if (match && match->State() == GAMESTATE::PREGAME_READY) break;
  }
  if (!match || match->State() != GAMESTATE::PREGAME_READY || !match->currentDoll()) {
    error = "the match did not set up";
    return std::nullopt;
  }

  // Done after the wait, so the set-up frames take nothing off the match time. The length is
  // written before Start so that the clock begins with it.
  if (IngameUIControllerOnlineFake* hud = IngameUIControllerOnlineFake::Instance()) {
    hud->clock.seconds = options.matchSeconds;
    hud->clock.Start();
  }
  HeadlessVersusReport report;
  report.levelName = data->levelPrefab->levelName;
  report.coinsBefore = player->Coin();
  // Measured in unscaled time, so a change of the game's time scale does not stretch the limit
  // below.
  const float start = engine::Time::unscaledTime();
  auto since = [start] { return engine::Time::unscaledTime() - start; };
  bool launched = false;
  const engine::Ref<Doll> mine = match->currentDoll();
  const engine::Ref<Doll> theirs = match->currentDollBot();
  // The scene owns the controller and may drop it during a frame. The reference then reads as none
  // and ends the loop, where the plain pointer would dangle.
  const engine::Ref<GameControllerOnlineFake> live = match;
  // With matchSeconds at 90 the loop gives up after 100 real seconds.
  while (live && live->State() != GAMESTATE::POSTGAME &&
         since() < static_cast<float>(options.matchSeconds) + kGuardSeconds) {
    // The time test stays true once reached, so the flag keeps the launch to a single one. The
    // delay is in game time, unlike the loop's limit.
    if (!launched && engine::Time::time() >= options.launchAfter) {
      live->startSimulate(options.power);
      launched = true;
    }
    engine.Frame(kFrame);
    // Once false it stays false, and the dolls are then no longer checked.
    report.finite = report.finite && Finite(mine.get()) && Finite(theirs.get());
  }
  // The scores are read from the controller, so without it there is nothing to report.
  match = live.get();
  if (!match) {
    error = "the match left its scene";
    return std::nullopt;
  }
  report.realSeconds = since();
  report.ended = match->endedBy;

  const auto dollName = [&](int id) {
    const ItemTemplate* item = FindItem(data->dollPoolPrefab, id);
    return item ? item->itemName : std::string();
  };
  report.player.name = player->Name();
  report.player.doll = match->player.lastDollID;
  report.player.dollName = dollName(report.player.doll);
  // The stored id counts only when a vehicle stands; otherwise the report says -1, printed as
  // "none". The bot's side works alike.
  report.player.vehicle = match->currentVehicle() ? match->player.lastVehicleID : -1;
  report.player.power = options.power;
  report.bot.name = opponent.name;
  report.bot.doll = match->bot.lastDollID;
  report.bot.dollName = dollName(report.bot.doll);
  report.bot.vehicle = match->currentVehicleBot() ? match->bot.lastVehicleID : -1;
  report.bot.power = match->botPower;
  Fill(report.player, match->scoreP1);
  Fill(report.bot, match->scoreP2);

  // Without a HUD or an end screen, won, cupsBefore and coins keep their defaults.
  const IngameUIControllerOnlineFake* hud = IngameUIControllerOnlineFake::Instance();
  const EndGameUiControllerOnlineFake* screen = hud ? hud->endgameController.get() : nullptr;
  if (screen) {
    report.won = screen->lastResult.won;
    report.cupsBefore = screen->cupsBefore;
    report.coins = screen->coinEarnedAmountP1;
  }
  // Read from the profile after the match, so they show what its end changed.
  report.cupsAfter = player->PlayerCup();
  report.coinsAfter = player->Coin();
  return report;
}

std::string HeadlessVersusReport::Format(const HeadlessVersusOptions& options) const {
  const auto vehicleText = [](int id) { return id < 0 ? std::string("none") : std::to_string(id); };
  std::string out =
      fmt::format("versus on level {} \"{}\", seed {}\n", options.level, levelName, options.seed);
  out += fmt::format("player     \"{}\", doll {} \"{}\", vehicle {}, power {:.2f}\n", player.name,
                     player.doll, player.dollName, vehicleText(player.vehicle), player.power);
  out += fmt::format("bot        \"{}\", doll {} \"{}\", vehicle {}, power {:.2f}\n", bot.name,
                     bot.doll, bot.dollName, vehicleText(bot.vehicle), bot.power);
  out += fmt::format("{:<10} {:>8} {:>8}\n", "", "player", "bot");
  for (SCORE_TYPE type : kScoreTypes) {
    const auto i = static_cast<std::size_t>(type);
    out +=
        fmt::format("{:<10} {:>8} {:>8}\n", ScoreTypeName(type), player.byKind[i], bot.byKind[i]);
  }
  out += fmt::format("{:<10} {:>8} {:>8}\n", "total", player.total, bot.total);
  out += fmt::format("ended      {} after {:.2f} s\n",
                     ended == MatchEnd::None ? "unfinished" : MatchEndName(ended), realSeconds);
  // The winner comes from the end screen, and the totals only word a loss: 500 against 500 without
  // a win prints "bot (a tie loses)".
  out += fmt::format("winner     {}\n",
                     won ? "player" : (player.total == bot.total ? "bot (a tie loses)" : "bot"));
  out += fmt::format("cups       {} -> {}\n", cupsBefore, cupsAfter);
  out += fmt::format("coins      +{} ({} -> {})\n", coins, coinsBefore, coinsAfter);
  return out;
}
