/*
 * Drives an Animation player over a small hierarchy and checks where the transforms end up after a
 * known number of frames. Clip() builds the JSON, Add() hands it to the player as an
 * AnimationClip, Play() picks it by name and Frames() moves time on, so tests work in that order.
 * The AnimationClipJson tests need no player: they feed FromJson and LoadAll bad input, then count
 * what survives and what is logged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using nlohmann::json;

// A doll-like hierarchy: Doll / Hip / Spine, the player on Doll.
class AnimationTest : public testing_support::EngineTest {
 protected:
  // A quarter second is exact in binary, so four steps add up to exactly 1.0, the length Clip()
  // gives, and a clip's end falls on a frame.
  static constexpr float kDt = 0.25f;

  AnimationTest() {
    doll_ = engine::GameObject::Create("Doll");
    hip_ = engine::GameObject::Create("Hip", &doll_->transform());
    spine_ = engine::GameObject::Create("Spine", &hip_->transform());
    player_ = &doll_->AddComponent<Animation>();
  }

  // A clip with one curve of two keys: (0, v0) and (1, v1) with the given tangents.
  static json Clip(std::string name, bool loop, float v0, float v1, float t0, float t1,
                   std::string path = "Hip", std::string property = "localPosition.x") {
    // Each key uses one tangent for both sides. The keys are a second apart, so tangents equal to
    // v1 - v0 make a straight line: 0 to 2 with tangents of 2 passes 0.5 at a quarter second.
    return {{"name", name},
            {"length", 1.0},
            {"loop", loop},
            {"curves",
             {{{"path", path},
               {"property", property},
               {"keys",
                {{{"time", 0}, {"value", v0}, {"inTangent", t0}, {"outTangent", t0}},
                 {{"time", 1}, {"value", v1}, {"inTangent", t1}, {"outTangent", t1}}}}}}}};
  }
  void Add(const json& clip) { player_->AddClip(AnimationClip::FromJson(clip)); }
  float HipX() const { return hip_->transform().localPosition().x; }

  engine::GameObject* doll_;
  engine::GameObject* hip_;
  engine::GameObject* spine_;
  Animation* player_;
};

// Between keys the curve is a cubic Hermite. At t = 0.25 from 0 to 1, flat tangents give 3t^2 -
// 2t^3 = 0.15625; tangents of 4 add 4 * (0.140625 - 0.046875) = 0.375, hence 0.53125. A loop keeps
// the remainder of its time: 43 frames are 10.75 s, posed as 0.75 s, which gives 1.5.
TEST_F(AnimationTest, PoseAtGivenTimes) {
  const struct {
    const char* what;
    json clip;
    int frames;  // of 0.25 s after Play
    float hipX;
    bool playing;
  } cases[] = {
      {"linear keys at the start", Clip("a", false, 0, 2, 2, 2), 0, 0.0f, true},
      {"linear keys a quarter in", Clip("a", false, 0, 2, 2, 2), 1, 0.5f, true},
      {"linear keys three quarters in", Clip("a", false, 0, 2, 2, 2), 3, 1.5f, true},
      {"flat tangents ease in", Clip("a", false, 0, 1, 0, 0), 1, 0.15625f, true},
      {"flat tangents half way", Clip("a", false, 0, 1, 0, 0), 2, 0.5f, true},
      {"steep tangents run ahead", Clip("a", false, 0, 1, 4, 4), 1, 0.53125f, true},
      {"a loop wraps past its end", Clip("a", true, 0, 2, 2, 2), 5, 0.5f, true},
      {"a loop goes round many times", Clip("a", true, 0, 2, 2, 2), 43, 1.5f, true},
      {"once stops on its last pose", Clip("a", false, 0, 2, 2, 2), 4, 2.0f, false},
      {"once stays clamped", Clip("a", false, 0, 2, 2, 2), 9, 2.0f, false},
  };
  // Every case adds its clip as "a" to the same player, so the values hold only if the newest clip
  // replaces the one before and Play starts it from time zero.
  for (const auto& c : cases) {
    Add(c.clip);
    // No case expects an x of 9, so a pose that was not written shows up, even with zero frames.
    hip_->transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    ASSERT_TRUE(player_->Play("a"));
    Frames(c.frames, kDt);
    EXPECT_NEAR(HipX(), c.hipX, 1e-5f) << c.what;
    EXPECT_EQ(hip_->transform().localPosition().y, 9.0f) << c.what << ": y is not animated";
    EXPECT_EQ(player_->isPlaying(), c.playing) << c.what;
  }
}

TEST_F(AnimationTest, RotationScaleAndNestedPaths) {
  json clip = Clip("pose", false, 0, 90, 90, 90, "Hip/Spine", "localEulerAngles.z");
  // Clip() is used here just to make one more curve; its name and loop flag are dropped. The empty
  // path aims the curve at doll_ itself.
  clip["curves"].push_back(Clip("", false, 1, 3, 2, 2, "", "localScale.y")["curves"][0]);
  Add(clip);
  doll_->transform().SetLocalScale({5.0f, 1.0f, 1.0f});
  player_->Play("pose");
  Frames(2, kDt);
  EXPECT_NEAR(spine_->transform().localEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_NEAR(doll_->transform().localScale().y, 2.0f, 1e-5f);
  EXPECT_EQ(doll_->transform().localScale().x, 5.0f);
  Frames(2, kDt);
  EXPECT_NEAR(spine_->transform().angleZ(), 90.0f, 1e-3f);
}

TEST_F(AnimationTest, FullEulerRotationsArePosedFromTheirCurves) {
  json clip = Clip("turn", false, 0, 40, 40, 40, "Hip", "localEulerAngles.x");
  clip["curves"].push_back(
      Clip("", false, 0, 20, 20, 20, "Hip", "localEulerAngles.y")["curves"][0]);
  clip["curves"].push_back(
      Clip("", false, 0, 170, 170, 170, "Hip", "localEulerAngles.z")["curves"][0]);
  Add(clip);
  player_->Play("turn");
  Frames(4, kDt);
  const glm::quat expected(glm::radians(glm::vec3(40.0f, 20.0f, 170.0f)));
  // q and -q are the same rotation, so the dot product of matching unit quaternions may be 1 or
  // -1.
  EXPECT_NEAR(std::abs(glm::dot(hip_->transform().localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(AnimationTest, PlaysStatesByName) {
  Add(Clip("Bicycle0", false, 0, 1, 1, 1));
  Add(Clip("Bicycle1", false, 5, 6, 1, 1));
  EXPECT_EQ(player_->GetClipCount(), 2);

  ASSERT_TRUE(player_->Play("Bicycle1"));
  EXPECT_FLOAT_EQ(HipX(), 5.0f);  // posed at once, before any frame
  EXPECT_TRUE(player_->IsPlaying("Bicycle1"));
  EXPECT_FALSE(player_->IsPlaying("Bicycle0"));

  // An unknown name is refused with one log line and leaves the current clip playing. Clearing
  // first makes the count cover this call alone.
  log_.Clear();
  EXPECT_FALSE(player_->Play("Sleigh3"));
  EXPECT_EQ(log_.lines().size(), 1u);
  EXPECT_TRUE(player_->IsPlaying("Bicycle1"));

  player_->Play("Bicycle0");
  EXPECT_FLOAT_EQ(HipX(), 0.0f);
  Frames(4, kDt);
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_FALSE(player_->IsPlaying("Bicycle0"));
}

TEST_F(AnimationTest, ADisabledPlayerHoldsItsPose) {
  Add(Clip("swing", true, 0, 2, 2, 2));
  player_->Play("swing");
  Frames(1, kDt);
  player_->SetEnabled(false);
  // If a disabled player still took time, these two frames would move x from 0.5 to 1.5.
  Frames(2, kDt);
  EXPECT_FLOAT_EQ(HipX(), 0.5f);
  hip_->transform().SetLocalPosition({7.0f, 0.0f, 0.0f});  // physics takes over, say
  Frames(2, kDt);
  EXPECT_FLOAT_EQ(HipX(), 7.0f);
  EXPECT_TRUE(player_->IsPlaying("swing"));

  player_->SetEnabled(true);  // goes on from where it was held
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(HipX(), 1.0f);

  // An inactive object holds the clip too: the frame spent inactive does not count, so the next
  // one ends at 0.75 s, or 1.5.
  doll_->SetActive(false);
  Frames(1, kDt);
  doll_->SetActive(true);
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(HipX(), 1.5f);
}

TEST_F(AnimationTest, SpeedAndTheTimeScale) {
  Add(Clip("a", false, 0, 2, 2, 2));
  // At double speed one frame covers half a second of the clip, so the second frame ends it.
  player_->SetSpeed(2.0f);
  player_->Play("a");
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(HipX(), 1.0f);
  Frames(1, kDt);
  EXPECT_FALSE(player_->isPlaying());

  player_->SetSpeed(-1.0f);  // backwards, from the end
  player_->Play("a");
  EXPECT_FLOAT_EQ(HipX(), 2.0f);
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(HipX(), 1.5f);

  engine::Time::SetTimeScale(0.0f);
  Frames(8, kDt);
  EXPECT_FLOAT_EQ(HipX(), 1.5f);
  EXPECT_TRUE(player_->isPlaying());
}

TEST_F(AnimationTest, AMissingChildCostsOnlyItsCurves) {
  // The hierarchy has no "Hip/Tail". The single log line covers both Play and the frame after it,
  // so a missing target is not reported again with each pose. The curve beside it still runs: 4 *
  // 0.25 is 1.0.
  json clip = Clip("a", false, 0, 2, 2, 2, "Hip/Tail");
  clip["curves"].push_back(Clip("", false, 0, 4, 4, 4, "Hip")["curves"][0]);
  Add(clip);
  log_.Clear();
  player_->Play("a");
  Frames(1, kDt);
  EXPECT_EQ(log_.lines().size(), 1u);
  EXPECT_FLOAT_EQ(HipX(), 1.0f);
}

TEST(AnimationClipJson, BadCurvesAndKeysCostOnlyThemselves) {
  testing_support::LogCapture log;
  const json good = {{"path", "Hip"},
                     {"property", "localPosition.y"},
                     {"keys", {{{"time", 0}, {"value", 1}}, {{"time", 2}, {"value", 3}}}}};
  const struct {
    const char* what;
    json curve;
  } bad[] = {
      {"unknown property", {{"property", "colour.r"}, {"keys", good["keys"]}}},
      {"no property", {{"keys", good["keys"]}}},
      {"path not text", {{"path", 3}, {"property", "localScale.x"}, {"keys", good["keys"]}}},
      {"no keys", {{"property", "localScale.x"}}},
      {"keys not a list", {{"property", "localScale.x"}, {"keys", "many"}}},
      {"every key bad",
       {{"property", "localScale.x"},
        {"keys", {{{"time", 0}}, {{"value", 1}}, {{"time", "x"}, {"value", 1}}, 7}}}},
      {"not an object", "curve"},
  };
  // The bad curve stands before the good one, so a parser that gave up at the first error would
  // leave no curve and fail the count.
  for (const auto& c : bad) {
    log.Clear();
    const auto clip = AnimationClip::FromJson({{"name", "c"}, {"curves", {c.curve, good}}});
    ASSERT_TRUE(clip) << c.what;
    EXPECT_EQ(clip->curves().size(), 1u) << c.what;
    EXPECT_FALSE(log.lines().empty()) << c.what;
  }

  log.Clear();
  // Text for a tangent costs the whole key, and 1e300 fits a double but not a float, so both keys
  // are skipped. Leaving inTangent out is no error, which is why the third key stays.
  const auto clip =
      AnimationClip::FromJson({{"name", "c"},
                               {"curves",
                                {{{"property", "localPosition.x"},
                                  {"keys",
                                   {{{"time", 0}, {"value", 0}, {"inTangent", "steep"}},
                                    {{"time", 1e300}, {"value", 1}},
                                    {{"time", 1.5}, {"value", 4}, {"outTangent", 2}}}}}}}});
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->curves().size(), 1u);
  EXPECT_EQ(clip->curves()[0].path, "");
  EXPECT_EQ(clip->curves()[0].curve.length(), 1);  // two bad keys skipped
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_FLOAT_EQ(clip->length, 1.5f);  // no length given: the last key's time
  EXPECT_FALSE(clip->loop);
}

TEST(AnimationClipJson, ClipsNeedANameAndFilesNeedAList) {
  testing_support::LogCapture log;
  EXPECT_FALSE(AnimationClip::FromJson({{"length", 1}}));
  EXPECT_FALSE(AnimationClip::FromJson({{"name", ""}}));
  EXPECT_FALSE(AnimationClip::FromJson(json::array()));
  // Wrong types in optional fields do not cost the clip: loop falls back to false, and length to
  // zero because there is no key to take it from.
  const auto odd = AnimationClip::FromJson({{"name", "odd"}, {"loop", "yes"}, {"length", "long"}});
  ASSERT_TRUE(odd);
  EXPECT_FALSE(odd->loop);
  EXPECT_EQ(odd->length, 0.0f);

  engine::Resources::Register(
      "Anim/Test",
      {{"clips", {{{"name", "a"}}, {{"length", 2}}, {{"name", "b"}, {"loop", true}}}}});
  engine::Resources::Register("Anim/NoList", {{"clip", 1}});
  const auto clips = AnimationClip::LoadAll("Anim/Test");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1]->name, "b");
  EXPECT_TRUE(clips[1]->loop);
  log.Clear();
  EXPECT_TRUE(AnimationClip::LoadAll("Anim/NoList").empty());
  EXPECT_TRUE(AnimationClip::LoadAll("Anim/Missing").empty());
  EXPECT_EQ(log.lines().size(), 2u);
  engine::Resources::ClearRegistered();
}

}  // namespace
