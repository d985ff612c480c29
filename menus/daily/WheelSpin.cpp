/*
 * Holds the wheel's rules as plain functions and a small motion state machine. A prize table read
 * from JSON is replaced whole if its bounds are unusable, and a draw is matched to a segment by
 * such bounds. Motion is driven from outside: Step until needsStoppingAngle, BeginEasing once,
 * then Step until stopped.
 */
#include "menus/daily/WheelSpin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace wheel_spin {

namespace {

bool KnownPrize(int code) {
  return code >= -2;
}

bool Valid(const Table& table) {
  if (table.segments.empty() || table.maxSeed <= 0 || table.segments.front().seed != 0)
    return false;
  for (std::size_t i = 1; i < table.segments.size(); ++i)
    if (table.segments[i].seed <= table.segments[i - 1].seed) return false;
  return table.segments.back().seed < table.maxSeed;
}

}  // namespace

const Table& BuiltInTable() {
  static const Table table{
      {{250, 0}, {0, 18}, {500, 36}, {-1, 52}, {1000, 66}, {-2, 78}, {2000, 88}, {5000, 96}}, 100};
  return table;
}

Table TableFromJson(const nlohmann::json& json) {
  Table table;
  if (json.is_object()) {
    if (const auto max = json.find("maxSeed"); max != json.end())
      table.maxSeed = engine::JsonInteger<int>(*max, 0);
    if (const auto segments = json.find("segments"); segments != json.end() && segments->is_array())
      for (const auto& entry : *segments) {
        if (!entry.is_object()) continue;
        // The fallbacks are meant to fail: prize -3 drops the segment in KnownPrize, while seed -1
        // makes Valid reject the whole table.
        Segment segment{engine::JsonInteger<int>(entry.value("prize", nlohmann::json()), -3),
                        engine::JsonInteger<int>(entry.value("seed", nlohmann::json()), -1)};
        if (KnownPrize(segment.prize)) table.segments.push_back(segment);
      }
  }
  if (!Valid(table)) {
    engine::Log::Warning("lucky wheel: the prize table is not usable; using the built-in one");
    return BuiltInTable();
  }
  return table;
}

Table LoadTable() {
  const auto json = engine::Resources::LoadJson("daily/lucky_wheel");
  return json ? TableFromJson(*json) : BuiltInTable();
}

// With the built-in bounds, r = 51 reaches 0, 18 and 36 but not 52, so segment 2 (500 coins) wins;
// its chance is 16 in 100.
int SegmentFor(const std::vector<int>& prizeSeed, int r) {
  int found = 0;
  for (std::size_t i = 0; i < prizeSeed.size(); ++i)
    if (prizeSeed[i] <= r) found = static_cast<int>(i);
  return found;
}

int KitIndex(int prizeCode) {
  return prizeCode <= 0 ? std::min(-prizeCode, 2) : -1;
}

float StoppingAngle(glm::vec2 v, glm::vec2 dir, int offset) {
  float a = 0.0f;
  const float lengths = glm::length(v) * glm::length(dir);
  if (lengths >= 1e-15f) {
    const float cosine = std::clamp(glm::dot(v, dir) / lengths, -1.0f, 1.0f);
    a = glm::degrees(std::acos(cosine));
  }
  // acos gives only 0 to 180, so the cross product's sign picks the way round: a prize at (1, 0)
  // with the pointer at (0, 1) gives 90, then 450 below; one at (-1, 0) gives 270 and stays.
  if (v.x * dir.y - v.y * dir.x < 0.0f) a = 360.0f - a;
  if (a < 180.0f) a += 360.0f;
  return a + static_cast<float>(offset);
}

int FreeSpinSecondsLeft(double since, double duration) {
  // A negative `since` is capped at the full duration. Dropping the fraction below makes the last
  // part-second count as ready.
  const double left = std::clamp(duration - since, 0.0, duration);
  return static_cast<int>(left);
}

std::string CountdownText(int secondsLeft, const std::string& readyText,
                          const std::string& freeInText) {
  if (secondsLeft <= 0) return readyText;
  return fmt::format("{}{}:{:02}:{:02}", freeInText, secondsLeft / 3600, secondsLeft / 60 % 60,
                     secondsLeft % 60);
}

Motion::Motion(float speed, int turns)
    : spinSpeed_(speed), baseSpeed_(speed), toGo_(360.0f * static_cast<float>(turns)) {}

float Motion::Step(float dt) {
  if (phase_ == kStopped || needsAngle_) return 0.0f;
  const float d = spinSpeed_ * dt;
  toGo_ -= d;
  if (phase_ == kEasing) {
    // Speed falls in proportion to the angle left, so it would only creep towards zero; the limit
    // of 2 ends it. From 800 over 360 degrees, that leaves under 0.9 degrees unturned.
    spinSpeed_ = easeAngle_ > 0.0f ? toGo_ * baseSpeed_ / easeAngle_ : 0.0f;
    if (toGo_ <= 0.0f || spinSpeed_ < 2.0f) phase_ = kStopped;
  } else if (toGo_ <= 0.0f) {
    needsAngle_ = true;
  }
  return d;
}

void Motion::BeginEasing(float stoppingAngle) {
  if (!needsAngle_) return;
  needsAngle_ = false;
  phase_ = kEasing;
  toGo_ = easeAngle_ = stoppingAngle;
}

}  // namespace wheel_spin
