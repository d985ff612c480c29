#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/catalogue/GameAchievement.h"
#include "foundation/catalogue/Languages.h"
#include "foundation/catalogue/Localization.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/catalogue/items/LevelTemplate.h"

// The catalogue shared by the whole run of the app: levels, item pools, achievements,
// colours and icons (content set on its object), the values one scene leaves for the next,
// and the language pack of the current language. Lives on a persistent object.
class GameData : public engine::Component {
 public:
  // The registered catalogue; else the first active one in the loaded scenes, registered
  // now; else null. Not to be read before the catalogue's object has woken.
  static GameData* instance();

  // Content.
  std::vector<LevelTemplate> levelList;
  std::vector<ItemTemplate> dollPoolPrefab;
  std::vector<ItemTemplate> vehiclePoolPrefab;
  std::vector<ItemTemplate> kitPoolPrefab;
  std::vector<ItemTemplate> propPoolPrefab;
  std::vector<GameAchievement> achievementPool;
  engine::Prefab firstGroundPrefab;
  std::vector<glm::vec4> BackgroundColors;  // RGBA, indexed by "LastBGId"
  std::vector<glm::vec4> PlatformColors;    // RGBA, indexed by "LastPlatformId"
  std::vector<std::string> dollIcons;       // sprite names by doll id
  std::vector<std::string> vehicleIcons;    // by vehicle id + 1 (entry 0: no vehicle)
  std::vector<std::string> kitIcons;        // by kit id (entry 0: no kit)
  std::vector<std::string> propIcons;       // by prop id
  // The language packs' JSON texts, in kLanguageNames order.
  std::array<std::string, kLanguageNames.size()> langPacks;

  // Found in the loaded scenes every frame.
  engine::Ref<Localization> _localization;

  // Values one scene leaves for the next.
  std::optional<LevelTemplate> levelPrefab;  // the level the next run plays
  engine::Ref<engine::Transform> customLevel;
  bool isFreeTrial = false;
  bool startTicket = false;
  int customFaceIndex = -1;
  float editorPropAngularSpeed = 300.0f;
  bool loadLevelsList = false;
  bool openCustomFace = false;  // the menu opens on its face screen (the run's face button)
  int simulateCount = 0;

  void Awake() override;
  // Chooses the language on the first start, then selects its pack.
  void Start() override;
  // Follows the loaded scene's localisation and a language change within one frame.
  void Update() override;
  void OnDestroy() override;

  // Feeds `amount` to every record of that element. A tiered kind counts once, under its
  // first tier's element (1 to 7); its higher tiers' elements (11 to 24) add nothing more.
  void AchievementUpdate(int elementid, std::int64_t amount);
  // Pays every done record of that element; true when any paid.
  bool GetRewardAchievement(int elementID);
  // Records whose prize is taken.
  int CountComplete() const;

  // Selects the current language's pack, parsed on its first selection; a language without a
  // pack keeps the previous selection.
  void LoadLanguageFile();
  // The selected pack, or null before the first selection.
  const nlohmann::json* selectedLangpack() const;
  // A text of the selected pack; none without a selection or when the pack lacks it.
  std::optional<std::string> Phrase(std::string_view key) const;

  // The item pool of a kind (dolls, vehicles, kits, props), or null for another kind.
  const std::vector<ItemTemplate>* PoolOf(SHOP_TYPE kind) const;

  // Sorts the levels by ascending price (an exchange sort).
  void SortLevels();
  // Builds a copy of firstGroundPrefab; null without one.
  engine::GameObject* GroundInit() const;

 private:
  std::array<nlohmann::json, kLanguageNames.size()> langNodes_;
  std::array<bool, kLanguageNames.size()> packParsed_{};
  int selectedPack_ = -1;
  bool ownsTextLanguage_ = false;  // this catalogue set the canvas texts' language hook
};
