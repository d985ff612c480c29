/*
 * Fills one shared popup for different rewards: each load method sets the heading, then the parts
 * its reward needs. Coin and energy rewards go through LoadAmount, and both tutorial prizes
 * through TutorialPrizeLoad. Most rewards are granted by the claim button, whose action SetClaim
 * replaces on each such fill, but a tutorial's callback hangs on the popup's closing. Parts not
 * set on the object are skipped.
 */
#include "foundation/screens/ClaimPopUp_DataLoad.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/ui/TextLanguage.h"
#include "foundation/screens/AchievementPrize.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/wiring/ServiceSlot.h"

namespace {

constexpr const char* kAchievementHeading = "Achievement Completed";
constexpr const char* kTutorialHeading = "Tutorial Reward!";
constexpr int kKitAmount = 3;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

ClaimPopUp_DataLoad* ClaimPopUp_DataLoad::instance() {
  return ServiceSlot<ClaimPopUp_DataLoad>::registered();
}

void ClaimPopUp_DataLoad::Awake() {
  if (!instance()) ServiceSlot<ClaimPopUp_DataLoad>::Register(*this);
}

void ClaimPopUp_DataLoad::SetAmount(const std::string& line) const {
  if (!coinText) return;
  // A tutorial fill hides this label, so a later amount has to show it again.
  coinText->gameObject().SetActive(true);
  coinText->text = line;
}

void ClaimPopUp_DataLoad::SetIcon(const std::shared_ptr<engine::Sprite>& sprite,
                                  bool nativeSize) const {
  if (!icon) return;
  icon->sprite = sprite;
  if (nativeSize) icon->SetNativeSize();
}

void ClaimPopUp_DataLoad::SetClaim(std::function<void()> action) const {
  if (!claimedButton) return;
  // Drops the action of the fill before, which would otherwise be granted along with the new one.
  claimedButton->onClick().Clear();
  if (!action) return;
  // Once per fill: a second press while the popup closes grants nothing more.
  auto claimed = std::make_shared<bool>(false);
  claimedButton->onClick().Subscribe([claimed, action = std::move(action)] {
    // The flag is set before the action runs, so a press arising during the action is ignored too.
    if (!std::exchange(*claimed, true)) action();
  });
}

// Needed when a coin or energy reward follows a tutorial fill, which leaves its prize object
// active.
void ClaimPopUp_DataLoad::HideTutorialPrizes() const {
  for (const auto& prize : {tutorialPrize1, tutorialPrize2})
    if (prize) prize->SetActive(false);
}

void ClaimPopUp_DataLoad::LoadAmount(const std::string& text, int amount,
                                     const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize,
                                     std::function<void()> claimAction) {
  SetText(banner, text);
  SetAmount(fmt::format("+{}", amount));
  SetIcon(sprite, nativeSize);
  SetClaim(std::move(claimAction));
  HideTutorialPrizes();
}

void ClaimPopUp_DataLoad::LoadCoinBonus(const std::string& text, int coinAmount,
                                        std::function<void()> claimAction) {
  LoadAmount(text, coinAmount, coinSprite, false, std::move(claimAction));
}

void ClaimPopUp_DataLoad::BonusEnergyLoad(const std::string& text, int energyAmount,
                                          std::function<void()> claimAction) {
  // Energy is the one reward shown at its sprite's native size; the others leave the icon's size
  // as it is.
  LoadAmount(text, energyAmount, energySprite, true, std::move(claimAction));
}

void ClaimPopUp_DataLoad::AchievementLoad(engine::Component& achievement) {
  // Kept because MissionClaim reads it when the button is pressed, not now; loading another
  // achievement replaces it.
  item = achievement;
  SetText(banner, engine::TextLanguage::Translate(kAchievementHeading));
  // The cast goes across from the component to the interface. A component that does not implement
  // it shows "0", and claiming it does nothing.
  const auto* prize = dynamic_cast<const AchievementPrize*>(&achievement);
  SetAmount(std::to_string(prize ? prize->prize() : 0));
  SetIcon(coinSprite, false);
  SetClaim([this] { MissionClaim(); });
}

void ClaimPopUp_DataLoad::KitItemLoad(const std::string& text, const std::string& itemName,
                                      std::shared_ptr<engine::Sprite> itemSprite) {
  SetText(banner, text);
  SetAmount(fmt::format("+{} {}", kKitAmount, itemName));
  SetIcon(itemSprite, false);
  // No action is given, so the button is emptied and cannot grant an earlier fill's reward; this
  // method grants no kit itself.
  SetClaim(nullptr);
}

void ClaimPopUp_DataLoad::Tutorial1PrizeLoad(std::function<void()> callback) {
  TutorialPrizeLoad(tutorialPrize1, std::move(callback));
}

void ClaimPopUp_DataLoad::Tutorial2PrizeLoad(std::function<void()> callback) {
  TutorialPrizeLoad(tutorialPrize2, std::move(callback));
}

void ClaimPopUp_DataLoad::TutorialPrizeLoad(const engine::Ref<engine::GameObject>& prize,
                                            std::function<void()> callback) {
  SetText(banner, engine::TextLanguage::Translate(kTutorialHeading));
  if (coinText) coinText->gameObject().SetActive(false);
  if (prize) prize->SetActive(true);
  UIScene* scene = gameObject().GetComponent<UIScene>();
  // Without a UIScene on this object there is no closing to wait for: the prize is shown, but the
  // callback is dropped.
  if (!scene || !callback) return;
  // Runs once: a later reward popup in the same scene must not grant the tutorial again.
  auto subscription = std::make_shared<engine::SubscriptionId>();
  const engine::Ref<UIScene> popup = scene;
  *subscription =
      scene->closedEvent.Subscribe(*this, [popup, subscription, callback = std::move(callback)] {
        if (popup) popup->closedEvent.Unsubscribe(*subscription);
        callback();
      });
}

void ClaimPopUp_DataLoad::MissionClaim() {
  // An empty item gives a null pointer, which the cast passes on as null, so nothing is taken.
  if (auto* prize = dynamic_cast<AchievementPrize*>(item.get())) prize->TakePrize();
}
