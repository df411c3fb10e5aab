/*
 * Keeps the heart count and its countdown in step with the database. `regenerate` reloads the
 * record, adds what the clock has earned and saves if the count rose. It runs at the start, on
 * each tick while hearts are missing, and after a loss.
 */
#include "services/hearts.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/host.h"
#include "save/database.h"
#include "services/audio.h"
#include "services/heart_refill.h"
#include "services/player.h"
#include "services/reminders.h"

namespace zubbly {
namespace {

constexpr Millis tickInterval = 1000;

}  // namespace

Hearts::Hearts(Engine& engine, Database& database, const Player& player, Audio& audio,
               Reminders& reminders)
    : engine_(engine),
      database_(database),
      player_(player),
      audio_(audio),
      reminders_(reminders),
      scope_(engine) {
  regenerate();
  scope_.every(tickInterval, [this] {
    if (numHearts() < maxHearts) regenerate();
  });
}

std::string Hearts::formattedTime() const {
  return formatCountdown(secondsToNextHeart(info_, lastPass_));
}

void Hearts::minusHeart() {
  if (player_.unlimitedHearts) return;
  if (info_.hearts == 0) {
    engine_.host().console.print("out of lives");
  } else {
    // The first heart lost from a full set starts the countdown; further losses leave it running.
    if (info_.hearts == maxHearts) info_.heartTime = engine_.host().clock.now();
    --info_.hearts;
    // Must come before `regenerate`, which reads the stored record again and would bring the lost
    // heart back.
    database_.saveHeartInfo(info_);
  }
  regenerate();
  remindWhenFull();
}

void Hearts::addHeart() {
  if (info_.hearts < maxHearts) {
    if (++info_.hearts == maxHearts) info_.heartTime = 0;
    database_.saveHeartInfo(info_);
  }
  remindWhenFull();
}

void Hearts::regenerate() {
  const HeartInfo stored = database_.loadHeartInfo().value_or(info_);
  lastPass_ = engine_.host().clock.now();
  // Set before `logRegained`, which counts up to the new number.
  info_ = refillHearts(stored, lastPass_);
  if (info_.hearts == stored.hearts) return;
  logRegained(stored.hearts, lastPass_ - stored.heartTime);
  reminders_.cancelAll();
  audio_.playSound("newLife");
  database_.saveHeartInfo(info_);
}

void Hearts::logRegained(int heartsBefore, std::int64_t elapsed) {
  for (int held = heartsBefore; held < info_.hearts; ++held) {
    engine_.host().console.print(
        fmt::format("Regaining heart {}: {} <= {}", held + 1, heartIntervals[held], elapsed));
    // Each heart uses up its interval: from 3 hearts with 3700 seconds elapsed, the lines show
    // 1800 <= 3700, then 1800 <= 1900.
    elapsed -= heartIntervals[held];
  }
}

void Hearts::remindWhenFull() {
  // A full set or unlimited hearts passes no time to the reminders.
  const bool waiting = info_.hearts < maxHearts && !player_.unlimitedHearts;
  reminders_.setHeartsFullNotification(waiting ? std::optional(heartsFullTime(info_))
                                               : std::nullopt);
}

}  // namespace zubbly
