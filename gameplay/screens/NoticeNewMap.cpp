/*
 * Picks one level, offers it on a sliding panel and starts it on request. Init stores the level's
 * position in idMap; UnlockNewMap and TrialNewMap read it later, check it against the list again
 * and hand over to LoadLevel. LoadLevel passes the choice on through GameData, so both fields
 * there are written before the scene load is asked for.
 */
#include "gameplay/screens/NoticeNewMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "services/VelmoBridge.h"

void NoticeNewMap::Start() {
  gameObject().SetActive(false);
}

int NoticeNewMap::ChooseMap(int idMap, const std::vector<LevelTemplate>& levels, bool& trial) {
  const int count = static_cast<int>(levels.size());
  // With 3 levels, 1 is returned as it stands; -1 or 3 sets trial and searches from position 0.
  // Without a save store ownership cannot be checked, so that search stops at 0.
  trial = idMap < 0 || idMap >= count;
  if (!trial) return idMap;
  if (count == 0) return -1;
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  for (int i = 0; i < count; ++i) {
    const LevelTemplate& level = levels[static_cast<std::size_t>(i)];
    if (!store || !store->hasShopItem(level.key(), level.levelID)) return i;
  }
  return count - 1;
}

float NoticeNewMap::IconScale(glm::vec2 size) {
  if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
  // The smaller ratio keeps both sides inside the box: 230 by 200 gives min(0.5, 1.0) = 0.5, so
  // the picture shows at 115 by 100.
  return std::min(kIconBox.x / size.x, kIconBox.y / size.y);
}

void NoticeNewMap::Init(int id) {
  const GameData* catalogue = GameData::instance();
  bool trial = true;
  const int chosen = catalogue ? ChooseMap(id, catalogue->levelList, trial) : -1;
  if (chosen < 0) {
    engine::Log::Warning("new-map notice: no level to offer");
    return;
  }
  idMap = chosen;
  gameObject().SetActive(true);
  if (unlockMap) unlockMap->SetActive(!trial);
  if (trialMap) trialMap->SetActive(trial);
  if (iconMap) {
    // The factor is measured from the picture's own size, which keeps its proportions whatever
    // size the rect had before.
    iconMap->SetNativeSize();
    const float scale = IconScale(iconMap->rectTransform().sizeDelta());
    iconMap->rectTransform().SetSizeDelta(iconMap->rectTransform().sizeDelta() * scale);
  }
  slide_.Kill();
  if (noticeNewMap) {
    noticeNewMap->SetAnchoredPosition({kHiddenX, 0.0f});
    slide_ = engine::DOAnchorPosX(*noticeNewMap, 0.0f, kSlideTime)
                 .SetEase(engine::Ease::OutBack)
                 .SetUpdate(engine::UpdateClock::Real);
  }
}

void NoticeNewMap::UnlockNewMap() {
  const GameData* catalogue = GameData::instance();
  if (!catalogue || idMap < 0 || idMap >= static_cast<int>(catalogue->levelList.size())) return;
  LoadLevel(catalogue->levelList[static_cast<std::size_t>(idMap)], false);
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowInterstitial([] {});
}

void NoticeNewMap::TrialNewMap() {
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) {
    engine::Log::Warning("new-map notice: no ad service for the trial");
    return;
  }
  // The callback holds this copy, so a later Init cannot change which map the ad pays for.
  const int map = idMap;
  facade->ShowRewarded([map] {
    if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->LogEvent("watch_get_trial_new_map");
    const GameData* catalogue = GameData::instance();
    if (!catalogue || map < 0 || map >= static_cast<int>(catalogue->levelList.size())) return;
    // The notice may be gone with its scene by now; the load does not need it.
    LoadLevel(catalogue->levelList[static_cast<std::size_t>(map)], true);
  });
}

void NoticeNewMap::LoadLevel(const LevelTemplate& lv, bool isFreeTrial) {
  // Set before the load, so the new run does not inherit a changed time scale.
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetFixedDeltaTime(kGameplayStep);
  if (GameData* catalogue = GameData::instance()) {
    catalogue->levelPrefab = lv;
    catalogue->isFreeTrial = isFreeTrial;
  }
  if (LoadUIAsync* loader = LoadUIAsync::instance())
    loader->LoadGameplay();
  else
    engine::Log::Error("new-map notice: no scene loader to start level {}", lv.levelID);
}

void NoticeNewMap::Cancel() {
  slide_.Kill();
  if (noticeNewMap) noticeNewMap->SetAnchoredPosition({kHiddenX, 0.0f});
  gameObject().SetActive(false);
}
