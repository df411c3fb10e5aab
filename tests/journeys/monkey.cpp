/*
 * Plays the game at random and throws when a rule is broken. play() draws a weighted list of
 * habits, launches a Simulation and performs one antic after another, with a short wait after
 * each, until enough frames have run. Meanwhile a listener checks the stocks and hearts in every
 * frame and now and then draws the picture and notes what is open. Choices are drawn from random_
 * or seeded by it, so one more draw anywhere changes the rest of a seed's run. A restart replaces
 * the Simulation, while the device, the keyring and the wall time carry on.
 */
#include "journeys/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bot/sight.h"
#include "bot/trial.h"
#include "journeys/random_device.h"
#include "journeys/screen_reading.h"
#include "journeys/way_home.h"
#include "scenes/game/game_scene.h"

namespace zubbly {
namespace {

constexpr std::uint64_t monkeyStream = 11;
// A prime, so that the frames drawn fall on every phase of an animation.
constexpr int framesPerPicture = 23;
constexpr int cutsceneCount = 11;
constexpr int day = 24 * 60 * 60;

void require(bool holds, const char* rule) {
  if (!holds) throw std::runtime_error(fmt::format("it does not hold that {}", rule));
}

// Without the hearts, which come back by themselves.
std::array<int, 5> stockOf(const Services& services) {
  return {services.player.playerCoins, services.player.playerOrbs,
          services.powerups.powerInventory(Powerup::Megamind),
          services.powerups.powerInventory(Powerup::DoublePoints),
          services.powerups.powerInventory(Powerup::Teleport)};
}

bool isFinite(const Vertex& vertex) {
  // An infinity or NaN in any term makes the sum infinite or NaN, so one test covers all four.
  return std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y);
}

// Null while one scene gives way to another, so that callers do not act on a level that is being
// left.
const GameScene* levelOnScreen(Engine& engine) {
  return engine.scenes().changing() ? nullptr : currentGameScene(engine);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, Travels& travels)
    : random_(seed, monkeyStream), travels_(travels) {
  furnishAtRandom(device_, random_);
}

void Monkey::play(Millis time) {
  const std::vector<Antic> habits = pickHabits();
  launch();
  // Time is counted in frames over all launches, as frames_ outlives a restart. An antic is not
  // cut short, so the run may last a little longer than asked.
  while (static_cast<Millis>(frames_) * frameTime < time) {
    const Antic& antic = random_.pick(habits);
    ++travels_.counts[fmt::format("antic {}", antic.name)];
    (this->*antic.perform)();
    hesitate();
  }
  goHome();
  game_->exit();
}

std::vector<Monkey::Antic> Monkey::pickHabits() {
  static constexpr Antic antics[] = {
      {"tapControl", 330, &Monkey::tapControl},
      {"headForALevel", 120, &Monkey::headForALevel},
      {"doubleTap", 70, &Monkey::doubleTap},
      {"tapPicture", 80, &Monkey::tapPicture},
      {"tapBlindly", 50, &Monkey::tapBlindly},
      {"drag", 80, &Monkey::drag},
      {"holdFinger", 30, &Monkey::holdFinger},
      {"pressBack", 50, &Monkey::pressBack},
      {"idle", 4, &Monkey::idle},
      {"drawPath", 170, &Monkey::drawPath},
      {"playSensibly", 70, &Monkey::playSensibly},
      {"playToTheEnd", 15, &Monkey::playToTheEnd},
      {"suspend", 20, &Monkey::suspend},
      {"shiftClock", 10, &Monkey::shiftClock},
      {"upsetNetwork", 15, &Monkey::upsetNetwork},
      {"restart", 2, &Monkey::restart},
      {"goHome", 2, &Monkey::goHome},
  };
  constexpr std::array likings{0, 1, 1, 1, 1, 3};
  std::vector<Antic> habits;
  for (const Antic& antic : antics) {
    // An antic stands in the list as often as its weight times the liking drawn for it: a weight
    // of 120 gives 360 entries at a liking of 3, and none at 0. Picking one entry later then
    // respects the weights.
    habits.insert(habits.end(), antic.weight * random_.pick(likings), antic);
  }
  return habits;
}

// Some launches take a short cut, or the far levels and cutscenes would seldom be seen.
void Monkey::launch() {
  game_.emplace(SimulationOptions{.device = device_.info,
                                  .folders = device_.folders,
                                  .seed = random_.next(),
                                  .startTime = wallTime_,
                                  .real = {.credentials = &keyring_}},
                device_.console, device_.graphics);
  // Recording begins before the game does, so that the events of the start are noted too.
  game_->journal.startRecording();
  engine().onFrame.listen(watch_.emplace(engine()), [this] { watchFrame(); });
  game_->game.start();
  if (!oneIn(3, random_)) return;

  const std::vector<LevelId> levels = listLevels(ZUBBLY_RESOURCES);
  const auto [world, level] = random_.pick(levels);
  if (!oneIn(6, random_)) return game_->jumpToLevel(world, level);
  game_->jumpToMap(world);
  game_->playCutscene(random_.between(1, cutsceneCount));
}

// Runs in every frame, whichever antic is under way. The rules on stocks and hearts are checked
// each time, the costlier look at the picture only every 23rd frame.
void Monkey::watchFrame() {
  travels_.gameTime += frameTime;
  const Services& services = game_->game.services;
  require(std::ranges::min(stockOf(services)) >= 0, "no stock is negative");
  const int hearts = services.hearts.numHearts();
  require(hearts >= 0 && hearts <= maxHearts, "there are none to five hearts");
  if (++frames_ % framesPerPicture != 0) return;

  engine().draw(picture_);
  require(std::ranges::all_of(picture_.vertices, isFinite), "everything is drawn somewhere");
  noteScreens();
}

void Monkey::noteScreens() {
  // Only screens that were not open at the last look are counted, so one that stays open counts
  // once. One that opens and closes between two looks is missed.
  const auto before = std::exchange(screens_, openScreens(engine()));
  for (const std::string& name : screens_) {
    if (!before.contains(name)) ++travels_.counts["screen " + name];
  }
  for (const auto& [kind, name] : game_->journal.take()) {
    if (kind == "alert" || kind == "analytics") ++travels_.counts[kind + " " + name];
  }
  const Player& player = game_->game.services.player;
  if (levelOnScreen(engine())) travels_.levels.insert({player.currentWorld, player.currentLevel});
}

// Mostly too briefly for a panel to finish its slide.
void Monkey::hesitate() {
  constexpr std::array longestWaits{0, 100, 400, 900};
  // The ceiling is drawn first and then a wait up to it, which favours short waits.
  game_->wait(random_.between(0, random_.pick(longestWaits)));
}

// A window's mouse can be dragged beyond the edge.
Vec2 Monkey::anywhere() {
  constexpr float beyond = 10;
  const Screen& screen = engine().screen();
  return {random_.uniform(-beyond, screen.width + beyond),
          random_.uniform(-beyond, screen.height + beyond)};
}

// A board's tiles have no id, and are so many that they would leave the buttons few taps.
Vec2 Monkey::aim() {
  std::vector<Control> controls = reachableControls(engine());
  const auto unnamed = [](const Control& control) { return control.id.empty(); };
  // Outside a level the unnamed controls stay, as they do when there is nothing else to tap.
  if (!std::ranges::all_of(controls, unnamed) && currentGameScene(engine())) {
    std::erase_if(controls, unnamed);
  }
  if (controls.empty()) return anywhere();
  const Control& control = random_.pick(controls);
  if (!unnamed(control)) ++travels_.counts["control " + control.id];
  return control.position;
}

void Monkey::tapControl() {
  game_->tap(aim());
}

// Left to chance, a monkey would spend its life in the stores.
void Monkey::headForALevel() {
  std::vector<Control> controls = reachableControls(engine());
  const bool onMenu = engine().scenes().currentName() == "scenes.menu";
  std::erase_if(controls, [&](const Control& control) {
    // On the menu a control without an id is taken for an island, a way to a world's levels.
    const bool isIsland = onMenu && control.id.empty();
    return !isIsland && control.id != "play" && !control.id.starts_with("node");
  });
  if (!controls.empty()) {
    game_->tap(random_.pick(controls).position);
  } else if (!currentGameScene(engine())) {
    game_->back();
  }
}

// Both taps may arrive between two frames.
void Monkey::doubleTap() {
  const Vec2 first = aim();
  const Vec2 second = oneIn(3, random_) ? aim() : first;
  engine().input().press(first);
  engine().input().release(first);
  if (oneIn(2, random_)) game_->wait(random_.between(0, 250));
  game_->tap(second);
}

void Monkey::tapPicture() {
  const std::vector<SeenObject> objects = survey(engine().stage());
  if (!objects.empty()) game_->tap(random_.pick(objects).bounds.centre());
}

void Monkey::tapBlindly() {
  game_->tap(anywhere());
}

void Monkey::drag() {
  game_->down(oneIn(3, random_) ? aim() : anywhere());
  // With no strokes the finger goes down in one place and comes up in another without a move
  // between.
  for (int strokes = random_.between(0, 2); strokes > 0; --strokes) game_->move(anywhere());
  game_->up(anywhere());
}

// The world changes under a finger that is down.
void Monkey::holdFinger() {
  const Vec2 position = aim();
  game_->down(position);
  if (oneIn(2, random_)) game_->back();
  game_->wait(random_.between(0, 1500));
  // The position is the one from before, even if going back has put another screen under the
  // finger.
  game_->up(position);
}

// A key that the game leaves to the system closes it.
void Monkey::pressBack() {
  if (!game_->back() && oneIn(20, random_)) restart();
}

void Monkey::idle() {
  game_->wait(random_.between(2000, 20'000));
}

// A valid path or the half of one, whether or not the board is ready for it.
void Monkey::drawPath() {
  // The scene and its board are looked up anew for each path, as any antic may have ended the
  // level.
  const GameScene* scene = levelOnScreen(engine());
  if (!scene) return;
  const Board& board = scene->board();
  Path path;
  Sight(board, engine().screen().height)
      .wander(random_, /*thorough=*/false, [&](const Path& accepted) {
        // The first accepted path is always kept, and each later one may replace it. So path is
        // empty only if the board offered none.
        if (path.empty() || oneIn(2, random_)) path = accepted;
      });
  if (path.empty()) return;
  // Shortens to between one cell and the full length, never to none, so front() and back() below
  // stay valid.
  if (oneIn(5, random_)) path.resize(random_.between(1, static_cast<int>(path.size())));

  std::vector<Vec2> points;
  for (const Cell cell : path) points.push_back(board.screenPositionOf(cell));
  game_->down(points.front());
  for (const Vec2 point : points) game_->move(point);
  // 1 leaves the finger down for whatever antic comes next, 2 to 4 disturb the game before it is
  // lifted, and 5 lifts it somewhere else. From 6 to 12 the path ends as a player would end it.
  switch (random_.between(1, 12)) {
    case 1: return;
    case 2: game_->back(); break;
    case 3: suspend(); break;
    case 4: game_->wait(random_.between(0, 5000)); break;
    case 5: return game_->up(anywhere());
  }
  game_->up(points.back());
}

// Stops right after a path, so that the next antic falls into its blasts or the level's end.
void Monkey::playSensibly() {
  Bot bot(*game_, Skill::Skilled, random_.next());
  const Millis end = engine().now() + 30'000;
  // The step stands in the loop's header, so a frame runs whether or not the bot acted. The time
  // limit ends the loop when the bot finds no move.
  for (int moves = random_.between(1, 6); moves > 0 && engine().now() < end; game_->step()) {
    const GameScene* scene = levelOnScreen(engine());
    if (!scene || (frames_ % framesPerPicture == 0 && isSceneCovered(engine()))) return;
    if (bot.act(*scene)) --moves;
  }
}

// Whatever has been done to a level, it can still be won or lost.
void Monkey::playToTheEnd() {
  if (!levelOnScreen(engine())) return;
  // Earlier antics may have left a finger down or answers held back, and either could keep the bot
  // from playing.
  engine().input().cancelTouch();
  for (Connection* connection : connections()) connection->release();
  game_->wait(1000);
  // The level may have ended or been covered during the wait, so it is looked at again.
  if (!levelOnScreen(engine()) || isSceneCovered(engine())) return;

  const Skill skill = oneIn(2, random_) ? Skill::Skilled : Skill::Random;
  require(Bot(*game_, skill, random_.next()).playLevel().ending != Ending::Stuck,
          "a level can be played to its end");
}

// No frames run in the background.
void Monkey::suspend() {
  engine().sendSystemEvent(SystemEvent::Suspend);
  // The clock moves while the game is suspended, so on resuming it finds up to a minute gone, or
  // sometimes up to 20 days.
  game_->clock.shift(random_.between(0, oneIn(8, random_) ? 20 * day : 60));
  engine().sendSystemEvent(SystemEvent::Resume);
}

void Monkey::shiftClock() {
  constexpr std::array reaches{60, 3600, day, 20 * 365 * day};
  const int reach = random_.pick(reaches);
  const std::int64_t now = game_->clock.now();
  // The limit of -now keeps the clock from falling below zero: at 1000, a draw of -3600 shifts by
  // only -1000. The longest reach, 630,720,000 seconds, still fits an int.
  game_->clock.shift(std::max<std::int64_t>(random_.between(-reach, reach), -now));
}

std::array<Connection*, 5> Monkey::connections() {
  Sandbox& sandbox = game_->game.sandbox;
  return {&sandbox.store.connection, &sandbox.socialNetwork.connection,
          &sandbox.microblog.connection, &sandbox.backend.connection, &sandbox.web.connection};
}

// Every setting is drawn afresh, so a call can also mend what an earlier one upset.
void Monkey::upsetNetwork() {
  game_->game.sandbox.gameService.reachable = !oneIn(8, random_);
  for (Connection* connection : connections()) {
    connection->failing = oneIn(8, random_);
    if (oneIn(2, random_)) {
      connection->release();
    } else {
      connection->releaseInReverse();
    }
    if (oneIn(12, random_)) connection->stall();
  }
}

// By a proper exit, or as if the battery had run out.
void Monkey::restart() {
  if (oneIn(2, random_)) game_->exit();
  // Taken after the exit, if there was one. Without it, the stock must already have been saved
  // while playing.
  const auto stock = stockOf(game_->game.services);
  wallTime_ = game_->clock.now() + random_.between(0, 3600);
  // The listener is tied to the engine inside game_, so it has to go first.
  watch_.reset();
  game_.reset();
  // This game is a temporary that loads the device's saves and is gone before the next launch
  // opens them.
  require(stockOf(TestGame(device_).services) == stock, "the stock outlives the program");
  launch();
}

// A real network answers in the end, if only with an error.
void Monkey::goHome() {
  engine().input().cancelTouch();
  for (Connection* connection : connections()) connection->release();
  returnToMenu(*game_);
}

}  // namespace zubbly
