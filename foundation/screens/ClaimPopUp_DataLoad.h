#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AchievementPrize;
class AnimatedButton;

// Fills the scene's reward popup (a UIScene on the same object, opened through PopUpEvent)
// for the reward at hand; the claim button carries the action that grants it, run once per
// fill (the button's builder closes the popup). A fill changes only its own parts.
class ClaimPopUp_DataLoad : public engine::Component {
 public:
  // The first popup to wake; a later one does not replace it. Null when none lives.
  static ClaimPopUp_DataLoad* instance();

  // The achievement row whose prize is offered (a component implementing AchievementPrize).
  engine::Ref<engine::Component> item;
  // Set on the object.
  engine::Ref<engine::Text> banner;
  engine::Ref<engine::Text> coinText;
  engine::Ref<AnimatedButton> claimedButton;  // optional
  engine::Ref<engine::Image> icon;
  std::shared_ptr<engine::Sprite> coinSprite, energySprite;
  engine::Ref<engine::GameObject> tutorialPrize1, tutorialPrize2;  // optional

  void Awake() override;

  void LoadCoinBonus(const std::string& text, int coinAmount, std::function<void()> claimAction);
  void BonusEnergyLoad(const std::string& text, int energyAmount,
                       std::function<void()> claimAction);
  void AchievementLoad(engine::Component& achievement);
  void KitItemLoad(const std::string& text, const std::string& itemName,
                   std::shared_ptr<engine::Sprite> itemSprite);
  // "Tutorial Reward!" with a tutorial prize shown; `callback` runs once when the popup
  // next closes.
  void Tutorial1PrizeLoad(std::function<void()> callback);
  void Tutorial2PrizeLoad(std::function<void()> callback);
  // Takes the prize of the achievement last loaded.
  void MissionClaim();

 private:
  // A "+amount" reward with its picture; the claim button runs only `claimAction`.
  void LoadAmount(const std::string& text, int amount,
                  const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize,
                  std::function<void()> claimAction);
  void SetAmount(const std::string& line) const;
  void SetIcon(const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize) const;
  void SetClaim(std::function<void()> action) const;
  void HideTutorialPrizes() const;
  void TutorialPrizeLoad(const engine::Ref<engine::GameObject>& prize,
                         std::function<void()> callback);
};
