/*
 * Runs a match between the player and a bot in one shared level, from set-up through launch and
 * end to restart. Start and ResetSimulate both spawn the level, call startNewGame and then
 * schedule the bot, in that order, since the set-up works on the current level. The two launches
 * are independent: the player's moves the match to SIMULATING, while the bot's comes from a timed
 * coroutine and leaves the match state alone. Each doll's stateDollOnline goes from 0 (waiting) to
 * 1 (flying), and to 2 when the rest count finishes. The ends shown here meet in endGame, which
 * acts once per match.
 */
#include "versus/match/GameControllerOnlineFake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/LevelSpawn.h"
#include "gameplay/run/RunBookkeeping.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/run/RunNavigation.h"
#include "gameplay/vehicles/Vehicle.h"
#include "services/VelmoBridge.h"
#include "versus/match/GameTimeManagerOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"
#include "versus/match/VersusMatchStage.h"
#include "versus/match/VersusPrefs.h"

namespace {

constexpr float kBotOffset = 10.0f;  // units left of the spawn the bot starts from

// `id` when the pool holds an entry with it, else 0 (logged): a stored id from an older
// catalogue or a damaged store.
int InPool(const std::vector<ItemTemplate>& pool, int id, const char* kind) {
  if (FindItem(pool, id)) return id;
  engine::Log::Warning("Versus: no {} {} in the pool; {} 0 instead", kind, id, kind);
  return 0;
}

void ShiftLeft(engine::Transform& t) {
  t.SetPosition(t.position() - glm::vec3(kBotOffset, 0.0f, 0.0f));
}

}  // namespace

GameControllerOnlineFake* GameControllerOnlineFake::instance() {
  return ServiceSlot<GameControllerOnlineFake>::registered();
}

void GameControllerOnlineFake::Awake() {
  // When the claim is refused, Awake stops here, so this instance does not register as the live
  // run or match stage.
  if (!ServiceSlot<GameControllerOnlineFake>::Claim(*this, false)) return;
  LiveRun::RegisterSecond(this);
  RegisterVersusMatchStage(*this);
  gFData = GameData::instance();
  player.SetCatalogue(gFData.get());
  bot.SetCatalogue(gFData.get());
  if (const PlayerPersistentData* data = PlayerPersistentData::instance())
    player.TakeStoredChoices(*data);
}

void GameControllerOnlineFake::OnDestroy() {
  states_.OnStateChange.Clear();
}

void GameControllerOnlineFake::Start() {
  spawnLevel();
  if (const GameData* data = gFData.get()) scenery.Paint(*data);
  startNewGame();
  if (AudioManager* audio = ServiceSlot<AudioManager>::registered()) audio->ChangeVolumeBG(0.1f);
  ScheduleBot();
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowBannerAds();
}

void GameControllerOnlineFake::spawnLevel() {
  Level* level = SpawnLevel(gFData.get());
  player.SetLevel(level);
  bot.SetLevel(level);
}

// Expects a level to be spawned already. The bot's doll is made before its vehicle, because
// createVehicleBot moves and poses that doll. PREGAME_READY comes last: it is the state in which
// startSimulate accepts a launch, and its listeners then find the match set up.
void GameControllerOnlineFake::startNewGame() {
  endedBy = MatchEnd::None;
  botPower = 0.0f;
  if (IngameUIControllerOnlineFake* hud = IngameUIControllerOnlineFake::Instance())
    hud->StartMatchClock();
  if (GameTimeManagerOnlineFake* time = GameTimeManagerOnlineFake::instance()) time->normalTime();
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->ResetParticles();
  if (Level* level = currentLevel()) level->ResetLevel();
  createDollBot();
  createVehicleBot();
  // RunSpawner falls back to doll 0 and no vehicle for choices the player cannot use.
  player.SpawnChosenItems();
  states_.Set(GAMESTATE::PREGAME_READY);
}

void GameControllerOnlineFake::createDollBot() {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  const GameData* catalogue = gFData.get();
  const int stored = data ? data->BotDollID() : 0;
  // The stored id is checked against the pool before use, so an unknown one becomes doll 0.
  const int id = catalogue ? InPool(catalogue->dollPoolPrefab, stored, "bot doll") : 0;
  bot.createDoll(id, true);
  if (Doll* doll = currentDollBot()) doll->isPlayer1 = false;
}

void GameControllerOnlineFake::createVehicleBot() {
  const GameData* catalogue = gFData.get();
  const int count = catalogue ? static_cast<int>(catalogue->vehiclePoolPrefab.size()) : 0;
  // The max keeps the range from being empty when the pool holds no vehicles.
  int id = engine::Random::Range(0, std::max(count, 1));
  const bool first = engine::PlayerPrefs::GetInt(versus_prefs::kFirstPlayOnline, 0) == 0;
  if (first) {
    engine::PlayerPrefs::SetInt(versus_prefs::kFirstPlayOnline, 1);
    // The first online match uses a fixed vehicle: entry 1, or entry 0 when the pool has one
    // entry. An empty pool gives -1, which the count test below keeps from createVehicle.
    id = std::min(1, count - 1);
  }
  if (count > 0) bot.createVehicle(id);
  Doll* doll = currentDollBot();
  if (!doll) return;
  // The bot starts beside the player, so the two launches never push each other's parts.
  ShiftLeft(doll->transform());
  if (Vehicle* vehicle = currentVehicleBot()) {
    vehicle->isPlayer1 = false;
    ShiftLeft(vehicle->transform());
    if (engine::Transform* marker = doll->pushStart.get()) marker->gameObject().SetActive(false);
  }
  // The first match has a fixed pose; later ones take pose 0 of the vehicle's prefix. Without a
  // vehicle no pose is set in a later match.
  if (first)
    doll->LoadPoseBot("Ball", 1);
  else if (const Vehicle* vehicle = currentVehicleBot())
    doll->InitPose(vehicle->prefix, 0);
}

void GameControllerOnlineFake::createVehicle(int id) {
  player.createVehicle(id);
  if (Vehicle* vehicle = currentVehicle()) vehicle->isPlayer1 = true;
}

// The state and doll checks come before any side effect, so an ignored launch uses no trial play,
// logs no event and does not raise the play count.
void GameControllerOnlineFake::startSimulate(float amount) {
  if (State() != GAMESTATE::PREGAME_READY) {
    engine::Log::Warning("Versus: launch ignored in {}", GameStateName(State()));
    return;
  }
  Doll* doll = currentDoll();
  if (!doll) {
    engine::Log::Error("Versus: no doll to launch");
    return;
  }
  // NaN is tested first because std::clamp would hand it back unchanged: its comparisons with NaN
  // are false.
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  RunBookkeeping::UseTrialPlays();
  VelmoBridge* facade = VelmoBridge::instance();
  if (facade)
    facade->LogEvent("play_online", EventParameters{{"vehicle", player.lastVehicleID},
                                                    {"skin", player.lastDollID}});
  if (PlayerPersistentData* data = PlayerPersistentData::instance()) {
    const int plays = data->AmountPlayOnline() + 1;
    data->SetAmountPlayOnline(plays);
    if (facade) facade->SetUserProperty("AmountPlayOnline", std::to_string(plays));
  }
  FoundationHooks::playEffect().Invoke("startFall", 1.0f);
  Vehicle* vehicle = currentVehicle();
  doll->BeginSimulate(amount, vehicle);
  if (Kit* kit = currentKit()) kit->StartSimulate(*doll);
  RunButtons::Show(buttons.useKitButton, currentKit() != nullptr);
  RunButtons::Show(buttons.ejectButton, vehicle != nullptr);
  states_.Set(GAMESTATE::SIMULATING);
  // From here Flies reports true for this doll.
  doll->stateDollOnline = 1;
}

// Does not wait for the player: the bot may launch while the match is still in PREGAME_READY. The
// level is activated before the checks, so this happens even when the bot does not launch.
void GameControllerOnlineFake::SimulateDollBot() {
  if (const Level* level = currentLevel()) level->AllowActive();
  Doll* doll = currentDollBot();
  // The bot launches once a match, and not after its end.
  if (!doll || doll->stateDollOnline != 0 || State() == GAMESTATE::POSTGAME) return;
  botPower = engine::Random::Range(0.5f, 1.0f);
  doll->BeginSimulate(botPower, currentVehicleBot());
  doll->stateDollOnline = 1;
}

void GameControllerOnlineFake::ScheduleBot() {
  // Stopping the earlier routine first leaves at most one launch pending.
  StopCoroutine(botLaunch_);
  botLaunch_ = StartCoroutine(BotAfter(engine::Random::Range(kBotDelayMin, kBotDelayMax)));
}

engine::Routine GameControllerOnlineFake::BotAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The wait is over, so the handle is cleared and a later StopCoroutine does not get a finished
  // routine.
  botLaunch_ = {};
  SimulateDollBot();
}

bool GameControllerOnlineFake::Flies(const Doll& doll) const {
  return doll.stateDollOnline == 1;
}

// The count is shared: a report of movement from either doll stops it, whichever doll had come to
// rest.
void GameControllerOnlineFake::DollResting(Doll& doll, bool resting) {
  if (resting)
    StartCountEndGame();
  else
    StopCountEndGame(&doll);
}

// If the player rests while the bot still flies, bothRest is false and nothing counts. Once the
// bot rests too, the count starts. Further rest reports match neither branch, so the running count
// is not restarted.
void GameControllerOnlineFake::StartCountEndGame() {
  const Doll* mine = currentDoll();
  const Doll* theirs = currentDollBot();
  const bool bothRest = mine && theirs && mine->CanStartCountDown && theirs->CanStartCountDown;
  if (!bothRest)
    StopCountEndGame(nullptr);
  else if (!countdown.counting())
    countdown.Start();
}

void GameControllerOnlineFake::StopCountEndGame(const Doll* /*doll*/) {
  if (countdown.counting()) countdown.Stop();
}

// Both dolls leave the flying state before endGame runs, so listeners to POSTGAME already see
// Flies as false.
void GameControllerOnlineFake::FinishCount() {
  for (Doll* doll : {currentDoll(), currentDollBot()})
    if (doll) doll->stateDollOnline = 2;
  endGame(MatchEnd::Rest);
}

void GameControllerOnlineFake::endGame(MatchEnd cause) {
  // The rest count, the flight cap and other callers can each arrive after the match has ended.
  // This check keeps the first cause and stops achievements and simulateCount from being counted
  // twice.
  if (State() == GAMESTATE::POSTGAME) return;
  countdown.Stop();
  // Set before the state changes, so that POSTGAME listeners can read the cause.
  endedBy = cause;
  player.lastKitID = -1;
  RunBookkeeping::ForgetKitChoice();
  RunBookkeeping::CheckShowRate();
  showUIs(true);
  states_.Set(GAMESTATE::POSTGAME);
  if (GameData* data = gFData.get()) {
    // Only the player's sheet, doll and vehicle count here; the bot's score earns nothing.
    RunBookkeeping::CountAchievements(*data, scoreP1.totalScore, currentDoll(), currentVehicle(),
                                      false);
    ++data->simulateCount;
  }
}

void GameControllerOnlineFake::ResetSimulate() {
  scoreP1.ResetScore();
  scoreP2.ResetScore();
  player.lastKitID = -1;
  RunBookkeeping::ForgetKitChoice();
  // A launch still pending from the old match would otherwise send the new bot off early, and a
  // running count could end the new match.
  StopCoroutine(botLaunch_);
  countdown.Stop();
  for (Vehicle* vehicle : {currentVehicle(), currentVehicleBot()})
    if (vehicle) engine::Object::Destroy(&vehicle->gameObject());
  if (Doll* doll = currentDollBot()) engine::Object::Destroy(&doll->gameObject());
  if (Level* level = currentLevel()) engine::Object::Destroy(&level->gameObject());
  // The new level must be in place before startNewGame, which resets the current level. It is
  // activated at once here, without waiting for the bot's launch.
  spawnLevel();
  if (const Level* level = currentLevel()) level->AllowActive();
  startNewGame();
  ScheduleBot();
}

void GameControllerOnlineFake::ChooseItem(SHOP_TYPE kind, int id) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  switch (kind) {
    case SHOP_TYPE::DOLL:
      createDoll(id, false);
      // Stores the id the spawner holds after the creation, not the one asked for, so the two
      // cannot drift apart.
      if (store) store->SetLastDollID(player.lastDollID);
      break;
    case SHOP_TYPE::VEHICLE:
      createVehicle(id);
      if (store) store->SetLastVehicleID(player.lastVehicleID);
      break;
    case SHOP_TYPE::KIT:
      createKit(id);
      break;
    default:
      break;
  }
  HideCoinBar();
}

void GameControllerOnlineFake::selectDolls() const {
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::DOLL, false);
}

void GameControllerOnlineFake::selectVehicles() const {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::VEHICLE, data && data->isUsingTicket());
}

void GameControllerOnlineFake::nextPose() const {
  if (Doll* doll = currentDoll()) doll->nextPose();
}

void GameControllerOnlineFake::prevPose() const {
  if (Doll* doll = currentDoll()) doll->prevPose();
}

void GameControllerOnlineFake::UseKit() const {
  Kit* kit = currentKit();
  if (!kit) return;
  // The button stays visible only while useKit returns more than 0.
  RunButtons::Show(buttons.useKitButton, kit->useKit() > 0);
}

void GameControllerOnlineFake::Eject() const {
  if (Doll* doll = currentDoll()) doll->eject();
  // The button is hidden after one press, even when there is no doll to eject.
  RunButtons::Show(buttons.ejectButton, false);
}

void GameControllerOnlineFake::toMenu() {
  if (GameTimeManagerOnlineFake* time = GameTimeManagerOnlineFake::instance()) time->normalTime();
  RunNavigation::ToMenu(gFData.get(), false);
}

void GameControllerOnlineFake::showUIs(bool flag) const {
  RunButtons::Show(buttons.UIs, flag);
  RunHooks::showCoinBar().Invoke(flag);
}

// Switches the shop's open button through the CoinShopDoor seam, whereas showUIs reaches the coin
// bar through a RunHooks event.
void GameControllerOnlineFake::ShowCoinBar() const {
  Seam<CoinShopDoor>::current().ShowShopOpenButton(true);
}

void GameControllerOnlineFake::HideCoinBar() const {
  Seam<CoinShopDoor>::current().ShowShopOpenButton(false);
}

void GameControllerOnlineFake::ShowFace(const std::shared_ptr<engine::Texture>& texture,
                                        float aspectRatio) const {
  if (Doll* doll = currentDoll()) doll->SetFace(texture, aspectRatio);
}

void GameControllerOnlineFake::ShowFaceBot(const std::shared_ptr<engine::Texture>& texture,
                                           float aspectRatio) const {
  if (Doll* doll = currentDollBot()) doll->SetFace(texture, aspectRatio);
}
