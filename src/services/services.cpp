/*
 * Builds the game's long-lived services, hands them to one another and connects them to the
 * engine's events. After construction, control arrives mostly through the system event listener:
 * coming to the front restarts the game service, the session counts, the backend session and the
 * reminders, while leaving it logs the session and saves the achievements. `enterWorld` keeps the
 * player's hero and the character sheets in step.
 */
#include "services/services.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/engine.h"
#include "platform/host.h"
#include "platform/system_ui.h"
#include "platform/web.h"
#include "services/device_kind.h"
#include "services/tuning.h"

namespace zubbly {
namespace {

constexpr Millis renewalDelay = 200;

// A wrong sum is only printed, and the game goes on with the table as it is.
void checkCrateChances(Console& console) {
  int sum = 0;
  for (const CrateItem& item : crateItemChance) sum += item.percent;
  if (sum == 100) return;
  console.print("--ITEM DROP CHANCE IS NOT 100!");
  console.print("--CURRENT VALUE: " + std::to_string(sum));
}

// The picture is clipped to the content area, so the screen's origin is always 0.
void printScreenMetrics(Console& console, const Screen& screen) {
  console.print("----- Utilities - Resize called ----- ");
  console.print(fmt::format("-- _H: \t{}", screen.height));
  console.print("-- yMin: \t0");
  console.print(fmt::format("-- yCenter:\t{}", screen.centre().y));
}

// Initialises analytics while the `analytics` member is being bound, so the members built after it
// receive a service that has already been started.
Analytics& startAnalytics(const Platform& device, PlatformName platform) {
  device.analytics.init(device.settings.analyticsKey.on(platform));
  return device.analytics;
}

}  // namespace

// Members are built in the order of their declaration in the class, whatever the order of this
// list. `ShareInfo` keeps a reference to the `Platform` it gets, so it is given `this->device`,
// the copy that lives as long as this object, and not the parameter.
Services::Services(Engine& engine, const Platform& device)
    : engine(engine),
      device(device),
      settings(device.settings),
      platform(detectPlatform(engine.host().device.model)),
      isTablet(detectTablet(engine.host().device.model)),
      analytics(startAnalytics(device, platform)),
      adjust(engine.host(), settings),
      tracking{adjust, analytics},
      files(engine.host().folders.documents, engine.host().folders.resources,
            engine.host().console),
      scoreInfo(engine, device.gameService, settings, platform, files),
      database(engine.host().folders.documents, engine.host().console),
      player(database),
      audio(engine, device.audio, database),
      reminders(device.notifications, device.systemUi),
      hearts(engine, database, player, audio, reminders),
      powerups(database, engine.host().console),
      achievements(scoreInfo, files, database, engine.host().console),
      sheets(engine.resources(), player),
      iap(engine, device.store, device.systemUi, settings, platform),
      playfab(device.backend, settings.backendTitleId),
      scores(engine, playfab, database, files),
      authData(files, device.credentials),
      login(engine, this->device, playfab, scores, authData, player, database, tracking),
      pictures(engine, device.web),
      shareInfo(engine, this->device, platform),
      rating(files, device.sheets, settings, tracking),
      scope_(engine) {
  device.systemUi.setImmersive();
  checkCrateChances(engine.host().console);
  const Folders& folders = engine.host().folders;
  // `ShareInfo` looks for the banner under this name in the documents folder. Its constructor
  // stored only the path, so copying the file now is early enough.
  files.copyFile(folders.resources / "FBbanner.jpg.txt", folders.documents / "FBbanner.jpg");
  engine.onSystemEvent.listen(scope_, [this](SystemEvent event) { onSystemEvent(event); });
  engine.onFrame.listen(scope_, [&web = device.web] { web.poll(); });
  engine.onResize.listen(scope_, [&engine] {
    if (debugEnabled) printScreenMetrics(engine.host().console, engine.screen());
  });
}

float Services::panelScale() const {
  return isTablet ? useTabletScale : 1;
}

void Services::enterWorld(int world) {
  // The hero of each world, with world 1 at index 0: world 4 reads index 3 and gets hero 3.
  constexpr std::array<int, worldCount> heroes{1, 2, 1, 3, 1, 2, 1, 3};
  player.currentWorld = world;
  const int hero = heroes.at(world - 1);
  // The new hero must be stored before the call, since `updateCharacterSheets` reads
  // `chosenCharacter`. Going from world 1 to world 3 keeps hero 1, so the loaded sheet stays.
  if (std::exchange(player.chosenCharacter, hero) != hero) sheets.updateCharacterSheets();
}

void Services::onSystemEvent(SystemEvent event) {
  // Any event other than a start or a resume counts as leaving, and suspends the audio.
  const bool inFront = event == SystemEvent::Start || event == SystemEvent::Resume;
  audio.setSuspended(!inFront);
  if (inFront) {
    enterForeground();
  } else {
    leaveForeground();
  }
}

void Services::enterForeground() {
  scoreInfo.start();
  device.systemUi.setImmersive();
  // In the simulator, the counts, the session renewal and the reminders below are all skipped.
  if (engine.host().device.simulator) return;
  // The counts restart at each return to the front, so the figures logged on leaving cover one
  // stay and not the whole run.
  player.sessionSpending = 0;
  player.sessionLevels = 0;
  scope_.after(renewalDelay, [this] { login.refreshBackendSession(); });
  reminders.setReturnNotifications(engine.host().clock.now());
}

void Services::leaveForeground() {
  if (platform == PlatformName::iOS && !engine.host().device.simulator) {
    analytics.logEvent("session_ended_spending", {{"amount", player.sessionSpending}});
    analytics.logEvent("session_ended_levels", {{"amount", player.sessionLevels}});
  }
  // Outside the condition above, so it runs on both platforms and in the simulator too.
  achievements.saveAchievementsInfo();
}

}  // namespace zubbly
