/*
 * Plays whole levels through the game scene by taps, drags, the back key and waiting, then checks
 * what the player sees and what the services have stored or logged. The Playing fixture adds level
 * records and short button sequences to PlayedLevel, which supplies the game, the player and the
 * services. A test usually prepares the player and the stock first, then starts a level, eats
 * paths with munch and lets things settle before it looks, since many results appear only after an
 * animation.
 */
#include "scenes/played_level.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* hand = "images/tutorial/monsterHand.png";

class Playing : public testing::Test, public PlayedLevel {
 protected:
  // The first star needs 90000 points and one munch brings 300, so no test reaches the goal by
  // accident within the 20 moves.
  static LevelRecord endlessLevel() {
    LevelRecord record = twoPathLevel(GameMode::Points, 20);
    record.levelScores = {90000, 95000, 99000};
    return record;
  }

  static LevelRecord giftTutorial(TutorialGift gift) {
    LevelRecord record = endlessLevel();
    record.tutorial = record.tutorialHideGrid = true;
    record.tutorialPowerup = gift;
    record.tutorialMessages = {"Use it!", "Well done!"};
    return record;
  }

  int stock(Powerup powerup) { return *services.database.loadPowerInfo(powerup); }

  void buyPowerLevel(const char* button) {
    press("plus");
    press(button);
    press("popupOk");
  }

  void retryByKey() {
    game.back();
    press("retry");
    press("ok");
  }
};

TEST_F(Playing, ALevelThatIsNotThereIsRefusedAndCostsNothing) {
  EXPECT_FALSE(gotoGame(game.game.context, {.level = 31}, {}));
  EXPECT_THAT(device.console.lines, Contains(HasSubstr("level31.json")));
  game.wait(1000);
  EXPECT_EQ(hearts(), 5);
}

TEST_F(Playing, TheBackKeyPeelsOneLayerAtATime) {
  enter(endlessLevel());
  await("Reach 90000 points!");
  game.back();
  game.back();
  game.wait(800);
  EXPECT_FALSE(game.sees("Mission"));

  // From here three layers are open in turn: the pause panel, then the question before a retry.
  // One press closes the question alone, and the next closes the panel and brings the volume back
  // from 0.4 to 1.
  game.back();
  press("retry");
  await("ok");
  EXPECT_EQ(services.audio.masterVol(), 0.4);
  game.back();
  game.wait(300);
  EXPECT_TRUE(game.sees("Volume") && !game.sees("ok"));
  game.back();
  settle();
  EXPECT_EQ(services.audio.masterVol(), 1);
}

TEST_F(Playing, LeavingCostsTheHeartOnlyOnceTheAttemptHasScored) {
  // Starting one below the full five makes a heart wrongly given back as visible as one wrongly
  // taken. The first visit ends at 4, where it began, and the second, which has scored, at 3.
  services.hearts.minusHeart();
  start(endlessLevel());
  press("pause");
  press("home");
  game.tapOn("home");
  EXPECT_TRUE(isOnMap());
  EXPECT_EQ(hearts(), 4);

  start(endlessLevel());
  munch();
  press("pause");
  press("home");
  await("Quit");
  press("ok");
  EXPECT_TRUE(isOnMap());
  EXPECT_EQ(hearts(), 3);
  EXPECT_EQ(savedRow().playsToWin, 0);
  EXPECT_EQ(services.audio.masterVol(), 1);
}

TEST_F(Playing, ARetryNeedsAHeartUnlessTheyAreUnlimited) {
  // Leaves one heart, which the scored attempt uses up, so the retry finds none. The score staying
  // at 300 shows that the attempt was not restarted.
  for (int i = 1; i < maxHearts; ++i) services.hearts.minusHeart();
  start(endlessLevel());
  munch();
  retryByKey();
  await("Oh Uh...");
  press("popupOk");
  EXPECT_EQ(textOf("scoreText"), "300");

  player.unlimitedHearts = true;
  // With unlimited hearts nothing is at stake, so the retry starts at once and no question has to
  // be answered with ok.
  press("retry");
  EXPECT_EQ(textOf("scoreText"), "0");
}

TEST_F(Playing, AVolumeKnobFollowsOnlyItsOwnFingerAndSavesTheFullMasterVolume) {
  start(endlessLevel());
  press("pause");
  await("music");
  const Vec2 music = game.find("music")->bounds.centre();
  const Vec2 sound = game.find("sound")->bounds.centre();
  game.down(music - Vec2{50, 0});
  game.up(music + Vec2{50, 0});
  game.down(sound);
  game.up(sound + Vec2{120, 0});
  // The pause panel plays at a lowered volume, which must not reach the database: none of the
  // three saved values is 0.4.
  EXPECT_EQ(services.database.loadSoundInfo(), (SoundInfo{0.5, 1, 1}));
}

TEST_F(Playing, ABannerThatEndsUnderThePausePanelLeavesTheGamePaused) {
  player.addOrbs(1);
  services.powerups.addPower(Powerup::Megamind, 1);
  start(endlessLevel());
  buyPowerLevel("buy1");
  press("megamind");
  game.back();
  // Long enough for the banner to finish. Banner and pause panel both hold play back, so the end
  // of the first must not lift the hold of the second.
  game.wait(4000);
  EXPECT_THAT(game.takeEvents("sound"), Contains("megamind"));
  EXPECT_TRUE(state().overlay.playSuspended);
}

TEST_F(Playing, APathLetGoOverAButtonIsStillEaten) {
  start(endlessLevel());
  drag();
  game.up(game.find("doublePoints")->bounds.centre());
  EXPECT_EQ(textOf("scoreText"), "300");
}

TEST_F(Playing, OrderedTargetsShowOneAfterAnother) {
  LevelRecord record = twoPathLevel(GameMode::Targets, 9);
  record.gameModeParams = {{{.frame = AlienColour::Red, .target = 7}, {.target = 5}}, true};
  start(record);
  // The target listed last comes first here. Three eaten aliens take its 5 down to 2; the next
  // three finish it, and the counter moves on to the 7 of the red one.
  munch();
  EXPECT_EQ(textOf("objectiveCount"), "2");
  munch();
  EXPECT_EQ(textOf("objectiveCount"), "7");
  EXPECT_TRUE(game.sees("red") && !game.sees("green"));

  retryByKey();
  settle();
  EXPECT_EQ(textOf("objectiveCount"), "5");
  EXPECT_TRUE(game.sees("red") && game.sees("green")) << "a retry starts the order again";
}

// The boxes of the top right, what their counters show, and how far each counter stands from
// its icon.
struct ObjectiveLayout {
  std::vector<std::string> boxes;
  std::vector<std::string> counts;
  std::vector<float> gaps;

  bool operator==(const ObjectiveLayout&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ObjectiveLayout
// for a failed comparison to print readable values.
void PrintTo(const ObjectiveLayout& layout, std::ostream* out) {
  *out << testing::PrintToString(layout.boxes) << " " << testing::PrintToString(layout.counts)
       << " " << testing::PrintToString(layout.gaps);
}

ObjectiveLayout objectiveLayout(const Group& stage) {
  const auto isOneOf = [](const std::string& frame, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, frame) != names.end();
  };
  ObjectiveLayout layout;
  std::vector<float> icons;
  std::vector<float> counters;
  for (const SeenObject& seen : survey(stage)) {
    const std::string& frame = seen.appearance.frame;
    if (isOneOf(frame, {"smallBox", "bossBox", "largeBox"})) layout.boxes.push_back(frame);
    if (isOneOf(frame, {"green", "fat", "z_cube", "z_water"})) {
      icons.push_back(seen.bounds.centre().x);
    }
    if (seen.id == "objectiveCount") {
      layout.counts.push_back(seen.appearance.text.value_or(""));
      counters.push_back(seen.bounds.centre().x);
    }
  }
  // Pairs the icons and counters by the order in which the survey meets them. If one kind is
  // short, the gaps come out fewer than expected and the comparison fails instead of reading past
  // the end.
  for (std::size_t i = 0; i < std::min(icons.size(), counters.size()); ++i) {
    layout.gaps.push_back(counters[i] - icons[i]);
  }
  return layout;
}

TEST_F(Playing, ObjectivesAreLaidOutForWhatTheLevelHolds) {
  LevelRecord fatSecond = twoPathLevel(GameMode::Targets);
  fatSecond.gameModeParams.targets = {
      {.target = 4}, {.tile = TileType::FatAlien, .target = 2}, {.target = 3}};
  LevelRecord puddles = twoPathLevel(GameMode::IceAndPuddles);
  LevelRecord puddlesAndIceAlien = puddles;
  puddlesAndIceAlien.level[{0, 3}] = CellCode::IceAlien;

  // Three targets share a large box, and a single goal gets the boss box. An ice alien alone adds
  // an ice counter, which starts at 0 because no cube lies on the floor yet.
  const std::vector<std::pair<LevelRecord, ObjectiveLayout>> cases{
      {fatSecond, {{"largeBox"}, {"4", "2", "3"}, {20, 25, 25}}},
      {puddles, {{"bossBox"}, {"6"}, {34}}},
      {puddlesAndIceAlien, {{"smallBox", "smallBox"}, {"0", "6"}, {22, 22}}},
  };
  for (const auto& [record, expected] : cases) {
    enter(record);
    EXPECT_EQ(objectiveLayout(game.engine.stage()), expected);
  }
}

TEST_F(Playing, TheBossCounterFallsByAFifthWithEachBlast) {
  LevelRecord record = twoPathLevel(GameMode::Targets, 9);
  record.gameModeParams.targets = {{.target = 5}, {.tile = TileType::Boss, .target = 1}};
  record.bossAlienAmount = 9;
  record.level[{4, 6}] = CellCode::BossSlot;
  player.playerOrbs = 3;
  start(record);
  EXPECT_TRUE(game.sees("bossBox") && !game.sees("smallBox")) << "whatever the other targets";
  // Each of the boss's 9 units counts for a fifth: 9 times 20 is 180%, and one blast leaves 160%.
  EXPECT_EQ(textOf("objectiveCount"), "180%");

  buyPowerLevel("buy3");
  munch();
  settle();
  EXPECT_EQ(textOf("objectiveCount"), "160%");
}

TEST_F(Playing, TheTrayPreviewsAPowerLevelKeepsItAndSpendsIt) {
  LevelRecord record = endlessLevel();
  record.comboThreshold = {5, 8, 11, 15};
  start(record);
  // Six cells pass the first threshold of 5, so the bar previews a power level while the finger is
  // down. The powerup stays dim until the release makes the level real, and the next munch spends
  // it.
  drag(6);
  game.wait(200);
  EXPECT_TRUE(game.sees("z_box_char1_0002"));
  EXPECT_FLOAT_EQ(game.find("z_powerup_bar_lvl1")->bounds.width, 101);
  EXPECT_FLOAT_EQ(game.find("megamind")->alpha, 0.4f);

  game.up(board().screenPositionOf({4, 6}));
  EXPECT_EQ(game.find("megamind")->alpha, 1);
  munch();
  game.wait(200);
  EXPECT_TRUE(game.sees("z_box_char1_0001"));
  EXPECT_FLOAT_EQ(game.find("z_powerup_bar_lvl1")->bounds.width, 1);
  EXPECT_FLOAT_EQ(game.find("megamind")->alpha, 0.4f);
}

TEST_F(Playing, APowerupNeedsItsPowerLevelAndIsNeverWasted) {
  player.playerOrbs = 2;
  services.database.savePowerInfo(Powerup::Megamind, 0);
  services.database.savePowerInfo(Powerup::DoublePoints, 2);
  services.database.savePowerInfo(Powerup::Teleport, 2);
  start(endlessLevel());
  buyPowerLevel("buy2");
  // Megamind has no stock, teleport is refused at this power level, and the second tap on double
  // points finds them already active. Only one use is logged, and the level is still there for the
  // megamind added afterwards.
  for (const char* button : {"megamind", "teleport", "doublePoints", "doublePoints"}) {
    settle();
    game.tapOn(button);
  }
  EXPECT_EQ(stock(Powerup::DoublePoints), 1);
  EXPECT_EQ(stock(Powerup::Teleport), 2);
  EXPECT_EQ(state().power.scoreMultiplier, 2);
  EXPECT_THAT(game.takeEvents("analytics"), Contains("powerup_used").Times(1));

  services.powerups.addPower(Powerup::Megamind, 1);
  game.tapOn("megamind");
  EXPECT_TRUE(logged("powerup_used world=1 level=9 powerup=megamind"));
}

TEST_F(Playing, OrbsBuyEachPowerLevelOnceAnAttempt) {
  player.playerOrbs = 4;
  start(endlessLevel());
  buyPowerLevel("buy2");
  EXPECT_EQ(services.database.loadOrbInfo(), 2);
  EXPECT_TRUE(logged("powerup_flame_bought world=1 level=9 powerup=2"));

  press("plus");
  press("buy1");
  await("You're already powered up\nto this level!");
  game.back();
  press("buy3");
  await("You don't have enough power orbs\nto buy a power up level!");
  game.back();
  game.back();

  // The two orbs left would pay for this level, and the munch has spent the first purchase, yet
  // the same attempt may not buy it twice. A retry opens the offer again.
  munch();
  press("plus");
  press("buy2");
  EXPECT_EQ(player.playerOrbs, 2);
  press("close");
  settle();
  retryByKey();
  settle();
  buyPowerLevel("buy2");
  EXPECT_EQ(player.playerOrbs, 0);
}

// The dim fades in over 250 ms and the panel drops for 700 ms before it holds.
TEST_F(Playing, TheMissionPanelHoldsItsTimeAndOnlyThenTakesATap) {
  const Vec2 centre = game.engine.screen().centre();
  const auto leaving = [this] {
    return std::ranges::count(game.takeEvents("sound"), "gameSlideOff");
  };
  enter(endlessLevel());
  game.wait(600);
  game.tap(centre);
  // The panel leaves at 250 + 700 + 2800 = 3750 ms. This check comes at 600 + 3100 = 3700 ms, just
  // before, and the next at 3800 ms, just after.
  game.wait(3100);
  EXPECT_EQ(leaving(), 0) << "a tap during the drop is only swallowed";
  game.wait(100);
  EXPECT_EQ(leaving(), 1) << "it holds for 2800 ms";

  LevelRecord record = endlessLevel();
  // So long a hold cannot run out during the test, so only the tap can send the panel away.
  record.specialDelay = 60000;
  enter(record);
  game.wait(1500);
  game.takeEvents("sound");
  game.tap(centre);
  EXPECT_EQ(leaving(), 1);
  game.wait(800);
  EXPECT_FALSE(state().overlay.introBannerShowing || state().overlay.playSuspended);
}

TEST_F(Playing, TheTutorialLightsOnePathAfterAnother) {
  LevelRecord record = endlessLevel();
  record.tutorial = true;
  record.tileTypes = 2;
  record.tutorialMessages = {"One", "Two", "Three"};
  // Row 4 holds two paths of three cells, one for each step, which brings 300 points twice.
  for (int col = 1; col <= 6; ++col) {
    record.level[{4, col}] = col <= 3 ? CellCode::TutorialGreen : CellCode::TutorialYellow;
  }
  start(record, 1, 1);
  EXPECT_TRUE(game.sees(hand));
  press("pause");
  EXPECT_FALSE(state().overlay.playSuspended);

  munch();
  EXPECT_FALSE(game.sees(hand));
  await("Two");
  settle();
  EXPECT_TRUE(game.sees(hand));
  munch();
  await("Three");
  settle();
  EXPECT_FALSE(game.sees(hand) || state().tutorial.tutorialActive);
  EXPECT_EQ(textOf("scoreText"), "600");
}

TEST_F(Playing, TheOrbTutorialHoldsThePanelOpenUntilItsOrbIsSpent) {
  player.playerOrbs = 5;
  enter(giftTutorial(TutorialGift::Orb));
  await(hand);
  EXPECT_FALSE(board().isReady());
  press("plus");
  press("buy2");
  // Level 2 is not sold here although the orbs would cover it, and the back key only brings up a
  // reminder. The gift raises 5 orbs to 6 and level 1 takes one, so 5 remain.
  game.back();
  await("Please purchase a power level\nto continue");
  game.back();
  press("buy1");
  press("popupOk");
  munch();
  await("Well done!");
  EXPECT_EQ(player.playerOrbs, 5);
}

TEST_F(Playing, TheTeleportTutorialCanBeFinishedAfterARetry) {
  services.database.savePowerInfo(Powerup::Teleport, 0);
  services.database.savePowerInfo(Powerup::Megamind, 1);
  enter(giftTutorial(TutorialGift::Teleport));
  await(hand);
  press("megamind");
  EXPECT_EQ(stock(Powerup::Megamind), 1);
  retryByKey();
  EXPECT_FALSE(game.sees(hand));

  await(hand);
  press("teleport");
  // Teleport is only armed by now: it is used up when a cell is tapped, so a retry in between must
  // return it.
  settle();
  retryByKey();
  await(hand);
  EXPECT_EQ(stock(Powerup::Teleport), 3) << "three gifts, of which the armed one has come back";
  press("teleport");
  settle();
  game.tap(board().screenPositionOf({2, 1}));
  munch();
  await("Well done!");
}

}  // namespace
}  // namespace zubbly
