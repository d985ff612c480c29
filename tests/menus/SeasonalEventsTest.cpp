/*
 * Gives the menu's seasonal controllers hand-made buttons, texts and objects, calls their Start
 * and checks what they show, unlock and play. Ad counts are kept in the store under the item's
 * key, and reaching the controller's total unlocks the item and turns the counter into "Claimed".
 * The Christmas look and the choice of offer panel both read a text flag from PlayerPrefs, which
 * CheckChristmasEvent writes. The controllers are shared instances, so a test sets the parts and
 * counts it relies on before it calls Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Art.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/seasonal/ChristmasEvent.h"
#include "menus/seasonal/EventPacks.h"
#include "tests/support/game/MenuTest.h"

namespace {

using engine::PlayerPrefs;

// The seasonal themes and offers in the menu, with the desktop ad stand-in.
class SeasonalEventsTest : public MenuTest {
 protected:
  void SetUp() override {
    OpenMenu();
    noAdsIcon_ = engine::Art::LoadSprite("ui/coin", 64, 64, 100.0f);
  }
  // An offer's button with its icon child, and its counter text.
  AnimatedButton& OfferButton(engine::Ref<engine::Text>& text) {
    // The icon has to be created before the text, because IconOf looks for the image on child 0.
    engine::RectTransform& root = engine::RectTransform::Create("Offer");
    auto& button = root.gameObject().AddComponent<AnimatedButton>();
    button.tf = &root.transform();
    engine::RectTransform::Create("Icon", &root.transform())
        .gameObject()
        .AddComponent<engine::Image>();
    text = engine::RectTransform::Create("Text", &root.transform())
               .gameObject()
               .AddComponent<engine::Text>();
    return button;
  }
  // Watches one rewarded ad through to its close.
  void WatchAd(const std::function<void()>& ask) {
    // The order matters: an ad must be ready before it is asked for, and the frames let it open
    // before it is closed. Callers check the counters only after the close.
    WaitForRewardedAd();
    ask();
    Frames(2, 0.02f);
    CloseAd();
  }
  // The samples are all zero, so the clip is silent, but it is a real clip that a source can play.
  static ClipPtr Clip(const char* name) {
    engine::PcmData pcm;
    pcm.samples.assign(2205, 0);
    return engine::AudioClip::Create(name, pcm);
  }
  const engine::Sprite* IconOf(const AnimatedButton& button) const {
    return button.transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite.get();
  }

  // Held for the whole test because the icon check compares sprite addresses, so the button must
  // carry this very object.
  std::shared_ptr<engine::Sprite> noAdsIcon_;
};

TEST_F(SeasonalEventsTest, TheSantaOfferUnlocksAfterItsAdsAndThenTakesNoPresses) {
  engine::Ref<engine::Text> santaText, sleighText;
  AnimatedButton& santa = OfferButton(santaText);
  AnimatedButton& sleigh = OfferButton(sleighText);
  store().setTotalWatched("VEHICLE8", 4);  // counted before: claimed at start
  // The menu's own offers, shown on these parts with thresholds of 3 and 4.
  ChristmasPackController& packs = ChristmasPackController::Instance();
  packs.SantaString = "DOLL23";
  packs.SleighString = "VEHICLE8";
  packs.totalWatchSanta = 3;
  packs.totalWatchSleigh = 4;
  packs.SantaWatchAdsText = santaText;
  packs.sleighWatchAdsText = sleighText;
  packs.santaAdsButton = santa;
  packs.sleighAdsButton = sleigh;
  packs.noAdsIcon = noAdsIcon_;
  // Start turns the stored counts into texts: no ads for the Santa item gives "0/3", while 4 of 4
  // for the sleigh is claimed straight away and its button disabled.
  packs.Start();
  EXPECT_EQ(santaText->text, "0/3");
  EXPECT_EQ(sleighText->text, "Claimed");
  EXPECT_FALSE(sleigh.interactable);
  // Each ad adds one to the count. Below the total the button stays usable and the item is not yet
  // owned.
  for (const char* expected : {"1/3", "2/3"}) {
    WatchAd([&] { packs.WatchAdsToGetSanta(); });
    EXPECT_EQ(santaText->text, expected);
    EXPECT_TRUE(santa.interactable);
    EXPECT_FALSE(store().hasShopItem("DOLL23", 23));
  }
  // The third ad reaches the total, so the text goes from "2/3" to "Claimed" and never shows
  // "3/3". The same step centres the text, swaps the icon and disables the button.
  WatchAd([&] { packs.WatchAdsToGetSanta(); });
  EXPECT_EQ(santaText->text, "Claimed");
  EXPECT_EQ(santaText->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(santa.interactable);
  EXPECT_EQ(IconOf(santa), noAdsIcon_.get());
  EXPECT_TRUE(store().hasShopItem("DOLL23", 23));
  EXPECT_EQ(store().getTotalWatched("DOLL23"), 3);
}

TEST_F(SeasonalEventsTest, ASpacePairCountsBothItemsAlike) {
  engine::Ref<engine::Text> galaxyText, wargodText;
  // Only the texts are needed here, so the returned buttons are not kept.
  OfferButton(galaxyText);
  OfferButton(wargodText);
  // Only the first doll of the pair gets a count here. One ad later both read 2, so the pair moves
  // on one shared count and the second doll does not start from its own.
  store().setTotalWatched("DOLL21", 1);
  SpaceEventController& space = SpaceEventController::Instance();
  space.mrDarthString = "DOLL21";
  space.sodierString = "DOLL22";
  space.kingString = "DOLL11";
  space.angelString = "DOLL12";
  space.totalWatchGalaxyPack = 3;
  space.galaxyWatchAdsText = galaxyText;
  space.wargodWatchAdsText = wargodText;
  space.Start();
  EXPECT_EQ(galaxyText->text, "1/3");
  // Starts at 2 because one ad is already counted; the second pass reaches the total of 3.
  for (int watched = 2; watched <= 3; ++watched) {
    WatchAd([&] { space.WatchAdsToGetGalaxyCombo(); });
    EXPECT_EQ(store().getTotalWatched("DOLL21"), watched);
    EXPECT_EQ(store().getTotalWatched("DOLL22"), watched);
  }
  EXPECT_TRUE(store().hasShopItem("DOLL21", 21));
  EXPECT_TRUE(store().hasShopItem("DOLL22", 22));
  // The other pack's item stays locked, so the ads counted for the galaxy pair alone.
  EXPECT_FALSE(store().hasShopItem("DOLL11", 11));
  EXPECT_EQ(galaxyText->text, "Claimed");
}

TEST_F(SeasonalEventsTest, TheChristmasLookFollowsTheFlagOrTheScenesOwnSettingAndTheSound) {
  struct Case {
    const char* stored;
    bool own;
    bool sound;
    bool christmas;
  };
  // Either source is enough for Christmas: the stored "True" or the controller's own field. Sound
  // has no say in the look, as the fourth case shows.
  const Case cases[] = {
      {"True", false, true, true},   {"False", true, true, true},   // the field decides
      {"False", false, true, false}, {"True", false, false, true},  // music only with sound
      {"", false, true, false},
  };
  AudioManager& audio = AudioManager::Instance();
  const ClipPtr normal = Clip("normal"), christmas = Clip("christmas");
  // The menu's own controller, on these parts.
  ChristmasEventController& look = ChristmasEventController::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.own ? " own" : "") + (c.sound ? " sound" : ""));
    // The audio manager outlives each case. Without this reset the music started by the third case
    // would still be playing in the fourth, where silence is expected.
    audio.StopBGAudioSource();
    audio.bgSource->SetClip(nullptr);
    PlayerPrefs::SetString("isChrismasEvent", c.stored);
    store().SetSound(c.sound ? 1 : 0);
    // New objects start out active, so in each case Start has to switch off the side that lost.
    engine::GameObject& christmasBG = *engine::GameObject::Create("ChristmasBG");
    engine::GameObject& normalBG = *engine::GameObject::Create("NormalBG");
    engine::GameObject& snow = *engine::GameObject::Create("Snow");
    look.ChristmasBG = christmasBG;
    look.SnowParticle = snow;
    look.NormalBG = normalBG;
    look.NormalSound = normal;
    look.ChristmasSound = christmas;
    // Both ground slots stay empty, and Start has to cope with that.
    look.ChristmasGround = nullptr;
    look.NormalGround = nullptr;
    look.isChristmas = c.own;
    look.Start();
    EXPECT_EQ(christmasBG.activeSelf(), c.christmas);
    EXPECT_EQ(snow.activeSelf(), c.christmas);
    EXPECT_EQ(normalBG.activeSelf(), !c.christmas);
    // The home track is chosen even with the sound off; only its playing depends on the setting.
    EXPECT_EQ(audio.homeBG, c.christmas ? christmas : normal);
    EXPECT_EQ(audio.bgSource->isPlaying(), c.sound);
    // Compares two truth values: with sound the source holds the home track, and without it the
    // clip is still the null set above, which differs from homeBG.
    EXPECT_EQ(audio.bgSource->clip() == audio.homeBG, c.sound);
  }
}

TEST_F(SeasonalEventsTest, TheFlagIsWrittenByTheFirstScenesAndPicksTheOfferPanel) {
  // The second pass has to overwrite the "True" left by the first, so "False" is proved to be
  // written and not merely absent.
  for (const bool on : {true, false}) {
    auto& check = engine::GameObject::Create("Check")->AddComponent<CheckChristmasEvent>();
    check.isChristmasEvent = on;
    // The component writes the flag during this frame, which must therefore run before the panel
    // below reads it.
    Frames(1, 0.02f);
    EXPECT_EQ(PlayerPrefs::GetString("isChrismasEvent"), on ? "True" : "False");
    engine::GameObject& christmas = *engine::GameObject::Create("Christmas");
    engine::GameObject& space = *engine::GameObject::Create("Space");
    engine::GameObject& holder = *engine::GameObject::Create("Offers");
    // The holder is switched off before the component is added, so that both fields can be set
    // before the panel wakes. Switching it on makes the choice at once, and no frame is needed
    // before the checks.
    holder.SetActive(false);
    auto& panel = holder.AddComponent<IsEventChristmas>();
    panel.Christmas = christmas;
    panel.Space = space;
    holder.SetActive(true);
    EXPECT_EQ(christmas.activeSelf(), on);
    EXPECT_EQ(space.activeSelf(), !on);
  }
}

}  // namespace
