#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One achievement of the catalogue's pool: counts one element of play toward a target and
// pays a coin prize once reached and claimed. State 0 running, 1 done (claimable), 2 prize
// taken. A tier of a tiered kind (achievement_tiers) reads its kind's shared progress: it is
// taken once the kind claimed it, done once the tiers below are claimed and the kind's
// amount reaches its target. Any other achievement keeps its own record under achiePref as
// "amount:state" ("0:0" when absent or unreadable).
class GameAchievement {
 public:
  GameAchievement(int achieID, int elementID, std::string imageAchievement, int achieAmount,
                  int achieReward, std::string achiePref);

  int achieID;
  int elementID;
  std::string imageAchievement;  // sprite name
  int achieAmount;               // target
  int achieReward;               // coins
  // Preferences key of the progress record; for a tier, its own record of an earlier form,
  // read once into the kind's progress.
  std::string achiePref;

  // The amount counted so far (a tier's: its kind's).
  std::int64_t currentPlayingAmount() const;
  int currentState() const;

  // Adds `amount` (may be negative). A tier adds it to its kind, which counts on through
  // every tier; any other record counts while running and is done once its target is
  // reached.
  void UpdateAchievement(std::int64_t amount);
  bool CheckAchievement() const { return currentPlayingAmount() >= achieAmount; }
  // Pays the prize of a done record and marks it taken; any other state pays nothing.
  // True when it paid.
  bool TakeReward();
  // The kind of a tier (1 to 7), 0 for an untiered achievement.
  int kind() const;
  // The tier (1 to 3), 0 for an untiered achievement.
  int tier() const;

  // The description text of the element in the selected language pack, or
  // "Test Description" for an element without one.
  std::string achieDesc() const;
  // achieDesc with achieAmount in place of "{0}".
  std::string detailDesc() const;
  // The language-pack key of an element's description; empty when it has none.
  static std::string_view DescriptionKey(int elementID);

 private:
  struct Record {
    std::int64_t amount = 0;
    int state = 0;
  };
  Record Read() const;
  void Write(const Record& record) const;
};
