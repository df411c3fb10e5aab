/*
 * Plays the scripted part of cutscenes 2 to 10: customScene picks a function by number, and that
 * function queues hops, bubbles and tweens on the stage's scope and returns while they are still
 * to run. The steps therefore capture what they need, values by copy and the stage and its objects
 * by reference. Objects are fetched by their position in the lists of cutscene_table.cpp, counted
 * from 1, so the two files must change together. A script ends by sending FinishScene, itself or,
 * in the invasion, through a second tween.
 */
#include "scenes/cutscenes/cutscene_scripts.h"

#include <array>

#include "engine/engine.h"
#include "engine/timeline.h"
#include "scenes/cutscenes/cutscene_stage.h"

namespace zubbly {
namespace {

using Stage = CutsceneStage;

// A bubble's time before the next one replaces it or the scene ends; promise and reunion set their
// own, 1000 and 2800.
constexpr Millis readingTime = 2400;

// The speaker's position is read when the step runs, not when the timeline is built, so the bubble
// lands beside someone who has moved in between, as in lostGoggles after the fall.
Action says(Stage& stage, DisplayObject& speaker, Speech speech) {
  return [&stage, &speaker, speech] { stage.say(speaker.position(), speech); };
}

Action showsFaces(Stage& stage) {
  return [&stage] { stage.showFaces(); };
}

Action finishes(Stage& stage) {
  return [&stage] { stage.finishScene(); };
}

// The last alien to land ends the scene.
void invasion(Stage& stage) {
  stage.beamDown(650, [&stage] { stage.startSecondTweens(); });
}

void promise(Stage& stage) {
  constexpr int hops = 5;
  DisplayObject& zudo = stage.object(1);
  stage.showFaces();
  stage.hop(zudo, hops);
  stage.hop(stage.object(2), hops, 60);
  timeline(stage.scope())
      .wait(hops * Stage::hopTime)
      .call(says(stage, zudo,
                 {.tail = Tail::Right,
                  .bubbleAt = {-76, -140},
                  .textAt = {-6, -28},
                  .textSize = 26,
                  .text = "I'll save you all!\nI skipped lunch!"}))
      .wait(1000)
      .call(finishes(stage));
}

void meetingZor(Stage& stage) {
  stage.hop(stage.object(3), 1, 150);
  stage.hop(stage.object(4), 1, 210);
  timeline(stage.scope())
      .wait(1360)
      .call(says(
          stage, stage.object(1),
          {.bubbleAt = {20, -130},
           .textAt = {-8, -32},
           .text =
               "Boo! I'm Zor.\nI know every glacier\nand every gold mine.\nSave those for me!"}))
      .wait(readingTime)
      .call(finishes(stage));
}

void waterThieves(Stage& stage) {
  // He hides too near the edge for a bubble above him.
  const Vec2 speaker{stage.engine().screen().centre().x - 60, stage.object(1).y};
  const Speech speech{
      .tail = Tail::Left,
      .bubbleAt = {0, -112},
      .textAt = {5, -24},
      .text = "They're slurping up\nall of our water!\nWhat will I wash\nthem down with?"};
  stage.showFaces();
  timeline(stage.scope())
      .wait(1500)
      .call([&stage, speaker, speech] { stage.say(speaker, speech); })
      .wait(readingTime)
      .call(finishes(stage));
}

// Positions in the jailbreak list: the captives are 4 to 8, and cageTop doubles as the end of the
// loops over them. captiveLeaps needs one entry for each captive.
constexpr int cageBottom = 3;
constexpr int firstCaptive = 4;
constexpr int cageTop = 9;
constexpr std::array<Vec2, 5> captiveLeaps{{{-70, 48}, {-50, 48}, {-30, 48}, {0, 68}, {20, 34}}};

void breakCage(Stage& stage) {
  DisplayObject& bottom = stage.object(cageBottom);
  // Hidden, not removed, because the loop below still reaches it by position.
  bottom.isVisible = false;
  stage.replace(cageTop, "cage_broken", bottom.position() + Vec2{16, 1});
  // replace put the broken cage in front of everything; raising 1 to 8 in turn brings them before
  // it and keeps their own order.
  for (int position = 1; position < cageTop; ++position) stage.object(position).toFront();
  stage.showFaces();
  for (int position = firstCaptive; const Vec2 leap : captiveLeaps) {
    DisplayObject& mini = stage.object(position++);
    mini.moveTo(mini.position() + leap);
  }
}

// Captive 4 starts at once and captive 8 at 200, so the last one lands at 200 + 350 = 550. The
// resting y is read at the call, so cheerTime must stay above 550: a second cheer begun earlier
// would take a height in mid-jump for the ground.
void cheer(Stage& stage) {
  for (int position = firstCaptive; position < cageTop; ++position) {
    DisplayObject& mini = stage.object(position);
    timeline(stage.scope())
        .wait((position - firstCaptive) * 50)
        .tween(mini, {.y = mini.y - 10}, 200, ease::outQuad)
        .tween(mini, {.y = mini.y}, 150, ease::inOutQuad);
  }
}

void jailbreak(Stage& stage) {
  constexpr Millis cheerTime = 600;
  DisplayObject& zudo = stage.object(1);
  // Fixed before the jump, as the later tweens need absolute heights. He enters at 50 below the
  // centre, stands on the cage at 50 - 76 = -26, and comes down to -26 + 80 = 54.
  const float onCage = zudo.y - 76;
  timeline(stage.scope())
      .wait(500)
      .start(zudo, {.y = onCage}, 400, ease::outBack)
      .wait(350)
      .call([&zudo] { zudo.toFront(); })
      .wait(400)
      .tween(zudo, {.y = onCage - 100}, 200, ease::outQuad)
      .tween(zudo, {.y = onCage}, 150, ease::inOutQuad)
      .call([&stage] { breakCage(stage); })
      .tween(zudo, {.y = onCage - 10}, 200, ease::outQuad)
      .tween(zudo, {.y = onCage + 80}, 250, ease::inQuad)
      .call([&stage] { cheer(stage); })
      .wait(cheerTime)
      .call([&stage] { cheer(stage); })
      .wait(cheerTime)
      .call(finishes(stage));
}

// His entry was the first half of a hop.
void lostGoggles(Stage& stage) {
  DisplayObject& zudo = stage.object(1);
  DisplayObject& goggles = stage.object(3);
  // The fall undoes the 40 that his entry tween rose, and the goggles are then placed from where
  // he landed.
  timeline(stage.scope())
      .tween(zudo, {.y = zudo.y + Stage::hopHeight}, Stage::hopFall, ease::inOutQuad)
      .call(showsFaces(stage))
      .call([&zudo, &goggles] {
        goggles.setScale(goggles.xScale * 0.7f);
        goggles.moveTo(zudo.position() + Vec2{46, 20});
        goggles.rotation = 80;
      })
      .wait(800)
      .call(says(stage, zudo,
                 {.tail = Tail::Right,
                  .bubbleAt = {-40, -140},
                  .textAt = {-8, -26},
                  .textSize = 21,
                  .text = "My brother's goggles!\nHe even sleeps in these!"}))
      .wait(readingTime)
      .call(finishes(stage));
}

void meetingVuraz(Stage& stage) {
  constexpr int hops = 3;
  DisplayObject& zudo = stage.object(1);
  DisplayObject& vuraz = stage.object(3);
  stage.hop(vuraz, hops);
  timeline(stage.scope())
      .wait(hops * Stage::hopTime)
      .call(showsFaces(stage))
      .wait(1000)
      .call(says(stage, zudo,
                 {.tail = Tail::LongDown,
                  .bubbleAt = {-10, -138},
                  .textAt = {-10, -30},
                  .text = "Vuraz! You're free?\nBut I came to save you!"}))
      .wait(readingTime)
      .call(says(stage, vuraz,
                 {.bubbleAt = {0, -138},
                  .textAt = {-10, -30},
                  .text = "From those aliens? Pah!\nThey were barely a snack."}))
      .wait(readingTime)
      .call(says(stage, vuraz,
                 {.bubbleAt = {0, -148},
                  .bubbleScale = 1.2f,
                  .textAt = {-10, -38},
                  .text = "Thanks for my goggles!\nI nearly ate a postbox.\n"
                          "Beaches and caves?\nLeave those to me!"}))
      .wait(readingTime)
      .call(finishes(stage));
}

void familyInSight(Stage& stage) {
  timeline(stage.scope())
      .call(says(stage, stage.object(1),
                 {.tail = Tail::Right,
                  .bubbleAt = {-32, -132},
                  .bubbleWidth = 264,
                  .textAt = {-6, -26},
                  .text = "There they are!\nI'd know Dad's\nmoustache anywhere!"}))
      .wait(readingTime)
      .call(finishes(stage));
}

void reunion(Stage& stage) {
  stage.beamDown(250, [&stage] {
    DisplayObject& zudo = stage.object(1);
    DisplayObject& king = stage.object(6);
    const TweenTo skywards{.x = stage.engine().screen().centre().x, .y = -100, .rotation = 100};
    stage.hop(zudo);
    timeline(stage.scope())
        .wait(Stage::hopTime + 1000)
        .tween(king, skywards, 3500, ease::inOutQuad)
        .call(says(stage, zudo,
                   {.bubbleAt = {18, -144},
                    .textAt = {-8, -30},
                    .textSize = 24,
                    .text = "Daaad! Not again!\nHold on to your\ncrown, I'm coming!"}))
        .wait(2800)
        .call(finishes(stage));
  });
}

}  // namespace

// Call it once the entry tweens have ended, since scripts such as jailbreak take the present
// positions as their starting point. A number without a case does nothing, so its scene must get
// FinishScene from its own record.
void customScene(int number, CutsceneStage& stage) {
  switch (number) {
    case 2: return invasion(stage);
    case 3: return promise(stage);
    case 4: return meetingZor(stage);
    case 5: return waterThieves(stage);
    case 6: return jailbreak(stage);
    case 7: return lostGoggles(stage);
    case 8: return meetingVuraz(stage);
    case 9: return familyInSight(stage);
    case 10: return reunion(stage);
  }
}

}  // namespace zubbly
