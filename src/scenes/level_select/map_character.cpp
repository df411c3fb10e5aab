/*
 * Moves the hero's sprite between four animations: popping up, standing still, waving and diving
 * into his node. Timers start the delayed pop-up and the waves, and the end of one run starts the
 * next. enterLevel() cancels both timers first, as another run would take the place of the dive
 * whose end opens the level.
 */
#include "scenes/level_select/map_character.h"

#include "engine/engine.h"

namespace zubbly {
namespace {

constexpr Millis popUpDelay = 140;
constexpr Millis pauseAfterDive = 10;
constexpr DelayRange firstWave{4000, 6000};
constexpr DelayRange laterWave{5000, 10000};

// The runs follow one another in the sheet: frames 1-17, 18-36, 37-48 and 49-64. Changing one
// count moves the start of those after it.
SequencesRef characterSequences(const SheetRef& sheet) {
  return makeSequences(sheet, {{.name = "new", .start = 1, .count = 17, .time = 600},
                               {.name = "start", .start = 18, .count = 19, .time = 650},
                               {.name = "still",
                                .start = 37,
                                .count = 12,
                                .time = 700,
                                .loopCount = SpriteSequence::loopForever},
                               {.name = "wave", .start = 49, .count = 16, .time = 1000}});
}

}  // namespace

MapCharacter::MapCharacter(Engine& engine, const SheetRef& nodeSheet)
    : Sprite(engine, characterSequences(nodeSheet)) {
  id = "character";
  isVisible = false;
}

void MapCharacter::appear() {
  popUp();
  waveAfter(firstWave);
}

void MapCharacter::comeBack() {
  isVisible = true;
  popUpTimer_ = scope().after(popUpDelay, [this] { popUp(); });
  waveAfter(laterWave);
}

// Nothing may start another run now: the end of this one opens the level.
void MapCharacter::enterLevel(Action onGone) {
  waveTimer_.cancel();
  popUpTimer_.cancel();
  play("start", [this, onGone = std::move(onGone)] {
    isVisible = false;
    scope().after(pauseAfterDive, onGone);
  });
}

void MapCharacter::popUp() {
  isVisible = true;
  play("new", [this] { onAppearEnded(); });
}

void MapCharacter::onAppearEnded() {
  play("still");
}

void MapCharacter::waveAfter(DelayRange range) {
  // appear() and comeBack() may each ask for a wave while one is pending; cancelling keeps it to
  // one.
  waveTimer_.cancel();
  waveTimer_ = scope().after(engine().cosmeticRandom().delay(range), [this] { playWave(); });
}

void MapCharacter::playWave() {
  play("wave", [this] {
    play("still");
    waveAfter(laterWave);
  });
}

}  // namespace zubbly
