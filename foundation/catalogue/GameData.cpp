/*
 * Holds the run's shared catalogue, feeds play into its achievements and serves phrases in the
 * current language. Awake claims the service slot, Start picks a language and installs the text
 * hooks, and Update follows changes of language or scene. LoadLanguageFile parses packs on demand
 * and sets selectedPack_, through which Phrase looks up its texts. Changes to achievements are
 * announced through FoundationHooks.
 */
#include "foundation/catalogue/GameData.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/TextScript.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/catalogue/AchievementTiers.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/ServiceSlot.h"

GameData* GameData::instance() {
  return ServiceSlot<GameData>::FindOrAdopt();
}

void GameData::Awake() {
  // The pool is handed over here, so it must be filled before Awake for its old records to be
  // settled.
  if (ServiceSlot<GameData>::Claim(*this, true)) achievement_tiers::SettleOldForms(achievementPool);
}

void GameData::Start() {
  _localization = engine::FindObjectOfType<Localization>();
  // The device language is applied only while this preference is not 1; otherwise the localisation
  // keeps its own language.
  if (engine::PlayerPrefs::GetInt("SelectedLang?", 0) != 1 && _localization)
    _localization->SetCurrentLanguage(LanguageForDevice(engine::Application::systemLanguage()));
  LoadLanguageFile();
  // Canvas texts with a key show the selected pack's phrase in the language's font.
  const engine::Ref<GameData> self(*this);
  ownsTextLanguage_ = true;
  engine::TextLanguage::Set(
      [self](std::string_view key) {
        const std::optional<std::string> phrase = self ? self->Phrase(key) : std::nullopt;
        // A key without a phrase is shown as it stands.
        return phrase ? *phrase : std::string(key);
      },
      [self]() -> std::optional<engine::TextScript> {
        if (!self || !self->_localization) return std::nullopt;
        return engine::ScriptOfLanguage(self->_localization->CurrentLanguage());
      });
}

void GameData::OnDestroy() {
  // A catalogue that never reached Start set no hooks and must not clear those of another.
  if (ownsTextLanguage_) engine::TextLanguage::Clear();
}

void GameData::Update() {
  // The localisation is searched for only when the one held is gone: a search walks every
  // object of the loaded scenes.
  if (!_localization) _localization = engine::FindObjectOfType<Localization>();
  LoadLanguageFile();
}

void GameData::LoadLanguageFile() {
  if (!_localization) return;
  const int index = LanguageIndex(_localization->CurrentLanguage());
  if (index < 0) return;
  // A pack is parsed when first selected: most runs show one language of the eighteen.
  const auto i = static_cast<std::size_t>(index);
  if (!packParsed_[i]) {
    auto pack = engine::ReadJson(langPacks[i]);
    if (!pack || !pack->is_object()) {
      engine::Log::Error("Language pack '{}' is not a JSON object; its texts read as none",
                         kLanguageNames[i]);
      // Storing an empty object and marking the pack parsed keeps the error from being logged
      // again on every frame.
      pack = nlohmann::json::object();
    }
    langNodes_[i] = std::move(*pack);
    packParsed_[i] = true;
  }
  selectedPack_ = index;
}

// Points into langNodes_ and follows the selection at the time of the call; Phrase returns a copy
// instead.
const nlohmann::json* GameData::selectedLangpack() const {
  return selectedPack_ < 0 ? nullptr : &langNodes_[static_cast<std::size_t>(selectedPack_)];
}

std::optional<std::string> GameData::Phrase(std::string_view key) const {
  const nlohmann::json* pack = selectedLangpack();
  if (!pack) return std::nullopt;
  const auto it = pack->find(key);
  if (it == pack->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Element 1 adds to its kind, while element 11, a higher tier, adds nothing. An untiered element
// updates every matching record. The hook fires in all cases, even when nothing was counted.
void GameData::AchievementUpdate(int elementid, std::int64_t amount) {
  if (const auto tier = achievement_tiers::TierOfElement(elementid)) {
    // A kind counts once, through its first tier's element; its higher tiers' elements name
    // the same count.
    if (tier->tier == 1) achievement_tiers::Add(tier->kind, amount);
  } else {
    for (auto& record : achievementPool)
      if (record.elementID == elementid) record.UpdateAchievement(amount);
  }
  FoundationHooks::achievementsUpdated().Invoke();
}

bool GameData::GetRewardAchievement(int elementID) {
  bool paid = false;
  for (auto& record : achievementPool)
    if (record.elementID == elementID) paid = record.TakeReward() || paid;
  if (paid) FoundationHooks::achievementsUpdated().Invoke();
  return paid;
}

int GameData::CountComplete() const {
  int count = 0;
  for (const auto& record : achievementPool)
    if (record.currentState() == 2) ++count;
  return count;
}

// Levels of equal price can change their order: 5a, 5b, 3 becomes 3, 5b, 5a.
void GameData::SortLevels() {
  for (std::size_t i = 0; i < levelList.size(); ++i)
    for (std::size_t j = i + 1; j < levelList.size(); ++j)
      if (levelList[j].price < levelList[i].price) std::swap(levelList[i], levelList[j]);
}

engine::GameObject* GameData::GroundInit() const {
  return firstGroundPrefab ? engine::Instantiate(firstGroundPrefab) : nullptr;
}

// The pointer leads to the catalogue's own list, not to a copy.
const std::vector<ItemTemplate>* GameData::PoolOf(SHOP_TYPE kind) const {
  switch (kind) {
    case SHOP_TYPE::DOLL:
      return &dollPoolPrefab;
    case SHOP_TYPE::VEHICLE:
      return &vehiclePoolPrefab;
    case SHOP_TYPE::KIT:
      return &kitPoolPrefab;
    case SHOP_TYPE::PROP:
      return &propPoolPrefab;
    default:
      return nullptr;
  }
}
