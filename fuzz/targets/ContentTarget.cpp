#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "content/templates/DollSkin.h"
#include "content/templates/DollTuning.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Resources.h"
#include "foundation/catalogue/CatalogueTables.h"
#include "fuzz/targets/FuzzTargets.h"
#include "menus/daily/DailyCycle.h"
#include "menus/daily/DailyDeals.h"
#include "menus/daily/MissionEvent.h"
#include "menus/daily/OnlineLadder.h"
#include "menus/daily/WheelSpin.h"

namespace fuzz {
namespace {

// Each content table the readers take, and the member of an input object that stands for it.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"catalogue/levels", "levels"},
    {"catalogue/dolls", "dolls"},
    {"catalogue/achievements", "achievements"},
    {"catalogue/colors", "colors"},
    {"run/doll_tuning", "tuning"},
    {"run/doll_skins", "skins"},
    {"fuzz/clips", "clips"},
};

}  // namespace

// The input is one JSON document. A list is given to every table; an object is given whole to
// the tables that are objects, and its members named in kTables to their tables.
void FuzzContent(Bytes input) {
  const auto doc = nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
  if (doc.is_discarded()) return;
  for (const auto& [path, member] : kTables) {
    const auto it = doc.is_object() ? doc.find(member) : doc.end();
    engine::Resources::Register(path, doc.is_object() && it != doc.end() ? *it : doc);
  }
  if (doc.is_object()) {
    engine::Resources::Register("run/doll_tuning", doc);
    engine::Resources::Register("catalogue/colors", doc);
    engine::Resources::Register("fuzz/clips", doc);
  }
  CatalogueTables::LoadLevels("levels");
  CatalogueTables::LoadItems("dolls", SHOP_TYPE::DOLL);
  CatalogueTables::LoadAchievements("achievements");
  CatalogueTables::LoadColors("colors", "background");
  DollTuning::Load("slim");
  DollSkin::LoadAll();
  engine::AnimationClip::LoadAll("fuzz/clips");
  // The daily features' tables, read from the document itself.
  daily_cycle::RewardTableFromJson(doc);
  wheel_spin::TableFromJson(doc);
  ScriptableObjectDailyDeal::FromJson(doc);
  ScriptableObjectMission::FromJson(doc);
  online_ladder::LadderFromJson(doc);
  engine::Resources::ClearRegistered();
}

}  // namespace fuzz
