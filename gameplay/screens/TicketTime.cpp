/*
 * Times a vehicle ticket from its stored start. Cast reads the wall clock once and pairs it with
 * the engine's real time; from then on Remaining needs only the engine's time. The countdown
 * coroutine calls ShowTime every tick until it returns false, which also ends the ticket.
 */
#include "gameplay/screens/TicketTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerKeys.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"

void TicketTime::Start() {
  const GameData* data = GameData::instance();
  if (!data || !data->startTicket) Cast();
}

void TicketTime::Display() {
  if (targetDisplay) targetDisplay->SetActive(true);
}

void TicketTime::Cast() {
  if (GameData* data = GameData::instance(); data && data->startTicket) {
    data->startTicket = false;
    VehicleTicket::SetStartedAt(LocalClock::LocalNow());
  }
  const std::chrono::duration<float> untilStart =
      VehicleTicket::StartedAt().ToTimePoint() - LocalClock::Now();
  // Negative for a start in the past: a ticket begun 100 s ago gives -100, so 5 s after this
  // reading Remaining counts 105 s as elapsed.
  expiringTime = untilStart.count();
  offsetTime = engine::Time::unscaledTime();
  StopCoroutine(countdown_);
  // A ticket never granted, or one already over, ends here without a display.
  if (!ReadKey(player_keys::UsingTicket) || std::floor(Remaining()) < 1.0f) {
    VehicleTicket::SetRunning(false);
    return;
  }
  if (targetDisplay) targetDisplay->SetActive(true);
  countdown_ = StartCoroutine(Countdown());
}

float TicketTime::Remaining() const {
  const float elapsed = engine::Time::unscaledTime() - expiringTime - offsetTime;
  return std::clamp(rewardDuration - elapsed, 0.0f, std::max(rewardDuration, 0.0f));
}

engine::Routine TicketTime::Countdown() {
  while (ShowTime()) co_await engine::WaitForSecondsRealtime{kTick};
}

bool TicketTime::ShowTime() {
  const float left = Remaining();
  // Less than one whole second counts as over, the same limit Cast uses, so 0:00:00 is never
  // displayed. The running flag is cleared before the picker rebuilds its vehicle list.
  if (std::floor(left) <= 0.0f) {
    VehicleTicket::SetRunning(false);
    if (targetDisplay) targetDisplay->SetActive(false);
    if (Recycled_IngameShopUI* picker = Recycled_IngameShopUI::Instance())
      picker->showList(SHOP_TYPE::VEHICLE, nullptr, true, true);
    return false;
  }
  if (lbTime) lbTime->text = Format(left);
  return true;
}

std::string TicketTime::Format(float seconds) {
  const long whole = std::lround(std::floor(std::max(seconds, 0.0f)));
  // For 3909 seconds: 1 hour, 65 % 60 = 5 minutes and 9 seconds, giving "1:05:09".
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
