#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One achievement of the catalogue's pool: counts one element of play toward a target and
// pays a coin prize once reached and claimed. Its progress lives in the preferences store
// under achiePref as "amount:state" (state 0 running, 1 done, 2 prize taken; "0:0" when
// absent or unreadable).
class GameAchievement {
 public:
  GameAchievement(int achieID, int elementID, std::string imageAchievement, int achieAmount,
                  int achieReward, std::string achiePref);

  int achieID;
  int elementID;
  std::string imageAchievement;  // sprite name
  int achieAmount;         // target
  int achieReward;         // coins
  std::string achiePref;   // preferences key of the progress record

  std::int64_t currentPlayingAmount() const;
  void SetCurrentPlayingAmount(std::int64_t amount);
  int currentState() const;
  void SetCurrentState(int state);

  // While running, adds `amount` (may be negative) and marks the record done once the
  // target is reached; otherwise nothing.
  void UpdateAchievement(std::int64_t amount);
  bool CheckAchievement() const { return currentPlayingAmount() >= achieAmount; }
  // Pays the prize of a done record and marks it taken; any other state pays nothing.
  // True when it paid.
  bool TakeReward();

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
