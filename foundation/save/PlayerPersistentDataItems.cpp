// PlayerPersistentData: ownership, free trials, kit stock, best scores and face slots.
#include <algorithm>

#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/BestScoreList.h"

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// ---- ownership --------------------------------------------------------------------------

std::vector<std::string> PlayerPersistentData::listShopItemOwned() const {
  return ReadKey(player_keys::ShopItemOwned);
}

void PlayerPersistentData::unlockItem(std::string_view key) {
  auto keys = listShopItemOwned();
  // The key is appended without a search, so the stored list can hold it twice for a while.
  keys.emplace_back(key);  // a repeat of an owned key goes at the next read
  WriteKey(player_keys::ShopItemOwned, keys);
}

// Goes from the broadest rule to the narrowest and reads the stored lists only when no general
// rule has settled the answer.
bool PlayerPersistentData::hasShopItem(std::string_view key, int id) const {
  if (UnlockAll) return true;
  // Id -1 counts as owned for every key; the running ticket helps only keys that contain
  // "VEHICLE". A vehicle without either falls through to the list below.
  if (Contains(key, "VEHICLE")) {
    if (id == -1 || isUsingTicket()) return true;
  } else if (id == -1) {
    return true;
  }
  const auto owned = listShopItemOwned();
  // The owned list needs an exact key match, and a running trial is the last resort.
  return std::find(owned.begin(), owned.end(), key) != owned.end() || hasRemainTempShopItem(key);
}

bool PlayerPersistentData::isUsingTicket() const {
  return ReadKey(player_keys::UsingTicket);
}
void PlayerPersistentData::SetUsingTicket(bool on) {
  WriteKey(player_keys::UsingTicket, on);
}

// ---- free trials ------------------------------------------------------------------------

std::vector<TrialEntry> PlayerPersistentData::TrialEntries() const {
  return ReadKey(player_keys::ShopItemTempOwned);
}

void PlayerPersistentData::StoreTrials(const std::vector<TrialEntry>& entries) {
  WriteKey(player_keys::ShopItemTempOwned, entries);
}

std::vector<std::string> PlayerPersistentData::shopItemTempOwned() const {
  std::vector<std::string> texts{std::string(kTrialPlaceholder)};
  for (const auto& entry : TrialEntries()) texts.push_back(entry.text());
  return texts;
}

void PlayerPersistentData::tempUnlockItem(std::string_view key, int timePlay) {
  if (key == kTrialPlaceholder || key.empty() || timePlay < 1) return;
  // The new entry goes behind any older one for the same key, and both are kept. Asking for 12
  // plays stores 9.
  auto entries = TrialEntries();
  entries.push_back({std::string(key), std::min(timePlay, 9)});  // plays are one digit
  StoreTrials(entries);
}

void PlayerPersistentData::updateRemainTempItem() {
  // Builds a new list instead of erasing during the loop. Entries with 3, 1 and 2 plays become 2
  // and 1: the middle one was on its last play and is not carried over.
  std::vector<TrialEntry> kept;
  for (auto entry : TrialEntries())
    if (entry.plays >= 2) {
      --entry.plays;
      kept.push_back(std::move(entry));
    }
  // Written even when `kept` is empty, since that is how the last trial leaves the store.
  StoreTrials(kept);
}

int PlayerPersistentData::getRemainTempItem(std::string_view key) const {
  // The first match wins, so with two entries for one key the older one's count is returned until
  // it runs out.
  for (const auto& entry : TrialEntries())
    if (entry.key == key) return entry.plays;
  return 0;
}

bool PlayerPersistentData::hasRemainTempShopItem(std::string_view key) const {
  // With UnlockAll set this is true although getRemainTempItem may still return 0 for the same
  // key, so do not infer a play count from it.
  if (UnlockAll) return true;
  const auto entries = TrialEntries();
  return std::any_of(entries.begin(), entries.end(),
                     [&](const TrialEntry& e) { return e.key == key; });
}

bool PlayerPersistentData::ExistTmpItem() const {
  return TrialEntries().empty();
}

// ---- kit stock --------------------------------------------------------------------------

int PlayerPersistentData::KitAmount(std::string_view kitName) const {
  return ReadKey(player_keys::KitStock(kitName));
}
void PlayerPersistentData::ConsumeKit(std::string_view kitName) {
  // The stock is read and written back in two steps with no check in between; a caller must see at
  // least 1 in KitAmount first, as 0 would become -1.
  WriteKey(player_keys::KitStock(kitName), KitAmount(kitName) - 1);
}
void PlayerPersistentData::GainKit(std::string_view kitName, int amount) {
  WriteKey(player_keys::KitStock(kitName), KitAmount(kitName) + amount);
}

// ---- best scores ------------------------------------------------------------------------

std::vector<std::string> PlayerPersistentData::BestScore() const {
  return ReadKey(player_keys::BestScore);
}

void PlayerPersistentData::SetBestScore(const std::vector<std::string>& entries) {
  WriteKey(player_keys::BestScore, entries);
}

std::int64_t PlayerPersistentData::getBestScore(int levelID) const {
  // Entries that do not parse are skipped, and the first one for the level decides. A result of 0
  // can mean either no entry or a stored score of 0.
  for (const auto& text : BestScore())
    if (const auto entry = ParseBestScoreEntry(text); entry && entry->levelID == levelID)
      return entry->score;
  return 0;
}

// Returns true only when the score was stored, so the result also tells the caller that a record
// was set.
bool PlayerPersistentData::setBestScore(int levelID, std::int64_t score) {
  auto entries = BestScore();
  const BestScoreEntry best{levelID, score};
  for (auto& text : entries) {
    const auto entry = ParseBestScoreEntry(text);
    if (!entry || entry->levelID != levelID) continue;
    // An equal score is no record: against a stored 500, 500 returns false with nothing written,
    // while 501 replaces the entry.
    if (entry->score >= score) return false;
    // `text` refers into `entries`, so this changes the list in place and keeps the level's
    // position before the whole list is saved.
    text = best.text();
    SetBestScore(entries);
    return true;
  }
  // Empty pieces go; other unreadable ones are kept as they are. The new entry follows.
  std::erase(entries, std::string());
  // Reached only when no entry parsed to this level, so its first score is stored whatever its
  // value, even 0.
  entries.push_back(best.text());
  SetBestScore(entries);
  return true;
}

// ---- custom-face slots ------------------------------------------------------------------

std::string PlayerPersistentData::customFaceSlotState() const {
  return ReadKey(player_keys::CustomFaceSlotOwned);
}

void PlayerPersistentData::SetCustomFaceSlotState(std::string_view text) {
  WriteKey(player_keys::CustomFaceSlotOwned, std::string(text));
}

SlotState PlayerPersistentData::CustomFaceSlotState(int index) const {
  return FaceSlotAt(customFaceSlotState(), index);
}

void PlayerPersistentData::SetSlotState(int index, SlotState state) {
  // Reads the whole slot text, changes one slot and writes it all back. The picked index is a
  // separate key and stays as it was, so a caller that changes the slot in use must update it with
  // SetPickedCustomFace.
  SetCustomFaceSlotState(WithFaceSlot(customFaceSlotState(), index, state));
}

int PlayerPersistentData::pickedCustomFace() const {
  return ReadKey(player_keys::PickedCustomFaceIndex);
}
void PlayerPersistentData::SetPickedCustomFace(int index) {
  WriteKey(player_keys::PickedCustomFaceIndex, index);
}

// ---- rewarded-ad counters ---------------------------------------------------------------

int PlayerPersistentData::getTotalWatched(std::string_view itemString) const {
  // The item's own key or name is the storage key, with no prefix, so it must not equal one of the
  // fixed names in player_keys.
  return ReadKey(player_keys::TotalWatched(itemString));
}
void PlayerPersistentData::setTotalWatched(std::string_view itemString, int value) {
  WriteKey(player_keys::TotalWatched(itemString), value);
}
