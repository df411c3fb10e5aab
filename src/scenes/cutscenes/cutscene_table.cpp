/*
 * Holds the content of the cutscenes as data: describeCutscene picks a builder by number and
 * returns a fresh record, from which CutsceneStage makes the objects. A list's order is both the
 * drawing order and the numbering that cutscene_scripts.cpp uses, so inserting an object shifts
 * the ones after it. Cues drive the flow: script signals that the entry is over, and finish ends
 * the scene. Each scene needs a way to reach finish, here or in its script.
 */
#include "scenes/cutscenes/cutscene_table.h"

#include <algorithm>
#include <stdexcept>

namespace zubbly {
namespace {

using Tween = CutsceneTween;

constexpr Cue script = Cue::CustomScene;
constexpr Cue finish = Cue::FinishScene;

// The faces count from 1 within the sequence: main with start 13 and count 4 covers frames 13 to
// 16, so its face 2 is frame 14.
SpriteSequence faces(const char* name, int start, int count) {
  return {.name = name, .start = start, .count = count, .time = 200};
}

CutsceneObject still(std::string_view frame, Vec2 at, float scale = 1,
                     std::optional<Tween> trans = {}) {
  return {.frame = frame, .at = at, .scale = scale, .trans = trans};
}

// The first is shown from the start and the second after showFace; both lie within 1 to the
// sequence's count. Equal values, as for mini in promise, keep the face.
struct FaceChange {
  int from;
  int to;
};

CutsceneObject actor(std::string_view sprite, Vec2 at, float scale, FaceChange face,
                     std::optional<Tween> trans = {}) {
  return {.sprite = sprite,
          .startFrame = face.from,
          .faceFrame = face.to,
          .at = at,
          .scale = scale,
          .trans = trans};
}

Cutscene homePlanet() {
  return {.background = "background_0_1.jpg",
          .sheet = "cutscene0",
          .objects = {still("planet", {-70, -90}), still("background_0_1_gas", {-70, -90})},
          .camera = CameraMove{.to = {2.2f, {-40, -150}},
                               .delay = 2000,
                               .time = 3500,
                               .transition = ease::inOutQuad,
                               .onComplete = finish},
          .turningObject = 2,
          .openingMusic = MusicChange{"alienIntro", 1000},
          .next = 11};
}

Cutscene mothership(const Screen& screen) {
  // On a screen 480 high the ship's centre starts at (480 + 250) / 2 = 365 and its top edge at 365
  // - 125 = 240, just below the screen. Moving up by shipHeight then brings the whole ship in.
  constexpr float shipHeight = 250;
  return {.background = "background_0_2.jpg",
          .objects = {{.image = "background_0_2_gas.png",
                       .size = {512, 512},
                       .at = {32, 28},
                       .trans = Tween{.time = 5800, .move = {-40, 0}}},
                      {.image = "ship.png",
                       .size = {screen.width, shipHeight},
                       .at = {0, (screen.height + shipHeight) / 2},
                       .trans = Tween{.time = 4000,
                                      .move = {0, -shipHeight},
                                      .transition = ease::inOutQuad,
                                      .onComplete = finish}}},
          .closingMusic = MusicChange{"alienIntro2", 1500},
          .next = 2};
}

Cutscene invasion(const Screen& screen) {
  // The aliens wait out of sight, which on a very tall screen is higher up.
  const float higher = std::max(0.0f, screen.height / 2 - 330);
  // The extra height is added to the start and to the fall, so the landing does not depend on the
  // screen: the green alien starts at -340, or at -410 on a screen 800 high, and stops at -340 +
  // 480 = 140 on both. The fall is trans2, so it waits for the beam.
  const auto invader = [higher](std::string_view frame, float x, Millis delay, Vec2 drop,
                                Cue onLanding = Cue::None) {
    const Tween fall{.delay = delay,
                     .time = 400,
                     .move = drop + Vec2{0, higher},
                     .scale = 1,
                     .onComplete = onLanding};
    return CutsceneObject{.frame = frame, .at = {x, -340 - higher}, .scale = 0.2f, .trans2 = fall};
  };
  // The main actor is out at 640; mini leaves at 680 and arrives at 1280, which sends script. The
  // cue finish belongs to the alien that lands last, the yellow one at 900 + 400 = 1300; the red
  // one, though later in the list, lands at 1200. The cover is listed after the two actors so that
  // it is drawn over them.
  return {
      .background = "background_1_1.jpg",
      .sheet = "cutscene1",
      .sequences = {faces("main", 13, 4), faces("king", 10, 3), faces("queen", 17, 4),
                    faces("baby", 7, 2), faces("mini", 21, 3)},
      .objects = {actor("king", {-68, 96}, 1, {2, 3}), actor("queen", {0, 96}, 1, {2, 4}),
                  still("char_frank_happy", {64, 104}), actor("baby", {12, 140}, 1, {1, 2}),
                  actor("main", {-68, 0}, 0.46f, {2, 3},
                        Tween{.time = 640, .move = {-24, 0}, .rotation = -10}),
                  actor("mini", {-149, 10}, 0.46f, {2, 3},
                        Tween{.delay = 680, .time = 600, .move = {18, 10}, .onComplete = script}),
                  still("1_cover", {-100, 0}), invader("alien_green_angry", -90, 500, {-40, 480}),
                  invader("alien_pink_angry", -34, 600, {-40, 520}),
                  invader("alien_purple_angry", -7, 700, {0, 530}),
                  invader("alien_yellow_angry", 80, 900, {40, 480}, finish),
                  invader("alien_red_angry", 24, 800, {40, 520})},
      .next = 3};
}

// The tweens move nothing; mini's serves as a timer that sends script after 50.
Cutscene promise() {
  return {.background = "background_1_2.jpg",
          .sheet = "cutscene1",
          .sequences = {faces("main", 13, 4), faces("mini", 21, 3)},
          .objects = {actor("main", {80, 0}, 1, {1, 4}, Tween{.time = 50}),
                      actor("mini", {20, 40}, 1, {1, 1}, Tween{.time = 50, .onComplete = script})}};
}

// Zor is listed before the igloo, so he slides out from behind it. He is done at 800 and the
// script waits 1360 more before he speaks, to 2160; a camera started along with him has arrived by
// then, at 1750.
Cutscene meetingZor() {
  return {.background = "background_2.jpg",
          .sheet = "cutscene2",
          .objects = {still("char_zor", {126, 60}, 1,
                            Tween{.delay = 400,
                                  .time = 400,
                                  .move = {-82, 0},
                                  .transition = ease::outElastic,
                                  .onComplete = script}),
                      still("2_igloo", {136, 74}), still("char_main_behind", {10, 120}),
                      still("mini_monster_behind", {-50, 160})},
          .camera = CameraMove{.from = {2, {-280, -100}}, .time = 1750}};
}

Cutscene waterThieves() {
  return {
      .background = "background_3.jpg",
      .sheet = "cutscene3",
      .sequences = {faces("main", 5, 2), faces("mini", 7, 2)},
      .objects = {actor("main", {-56, -54}, 0.52f, {1, 2},
                        Tween{.time = 500, .move = {-32, 0}, .rotation = -6}),
                  actor("mini", {-156, -34}, 0.52f, {1, 2},
                        Tween{.delay = 680, .time = 500, .move = {18, 0}, .onComplete = script}),
                  still("4_cover", {-100, -80}), still("alien_yellow_angry", {-14, 34}, 0.74f),
                  still("alien_green_angry", {24, 64}, 0.8f),
                  still("alien_purple_angry", {-124, 100}, 0.8f)}};
}

// The cage is two frames at one place and scale, with the captives listed between them, so they
// are drawn inside it. breakCage and cheer rely on this numbering.
Cutscene jailbreak() {
  const auto mini = [](Vec2 at, std::optional<Tween> trans = {}) {
    return actor("mini", at, 0.8f, {2, 1}, trans);
  };
  return {
      .background = "background_4.jpg",
      .sheet = "cutscene4",
      .sequences = {faces("main", 4, 2), faces("mini", 6, 2)},
      .objects = {actor("main", {-20, -44}, 0.8f, {2, 1},
                        Tween{.delay = 600, .time = 500, .move = {32, 94}, .onComplete = script}),
                  mini({-92, -18}, Tween{.time = 500}), still("bottom", {12, 54}, 1.1f),
                  mini({-6, 44}), mini({24, 44}), mini({-10, 72}), mini({12, 72}), mini({30, 72}),
                  still("cage_top", {12, 54}, 1.1f)}};
}

// The rise repeats the height, time and easing of CutsceneStage::hop as plain numbers; the script
// adds the fall, so a change to hopHeight needs one here too.
Cutscene lostGoggles() {
  return {.background = "background_5.jpg",
          .sheet = "cutscene5",
          .sequences = {faces("main", 1, 2)},
          .objects = {actor("main", {8, 0}, 1, {2, 1},
                            Tween{.delay = 200,
                                  .time = 150,
                                  .move = {0, -40},
                                  .transition = ease::outQuad,
                                  .onComplete = script}),
                      still("mini_monster_scared", {-80, 40}), still("snorkelGrounded", {32, 78})}};
}

// Vuraz's tween has no delay, time or move: it is there only to send script.
Cutscene meetingVuraz() {
  return {.background = "background_6.jpg",
          .sheet = "cutscene6",
          .sequences = {faces("main", 3, 2), faces("frank", 1, 2)},
          .objects = {actor("main", {24, 140}, 1, {2, 1}), still("mini_monster_behind", {-38, 172}),
                      actor("frank", {44, 48}, 1, {2, 1}, Tween{.onComplete = script})}};
}

// The second object's tween ends at 2000 + 500 = 2500, which equals the camera's delay, so when
// both are started together he speaks as the camera begins to move.
Cutscene familyInSight() {
  return {.background = "background_7.jpg",
          .sheet = "cutscene7",
          .objects = {still("char_main_behind", {60, -10}, 0.6f),
                      still("mini_monster_behind", {20, 16}, 0.6f,
                            Tween{.delay = 2000, .time = 500, .onComplete = script})},
          .camera = CameraMove{.from = {2.4f, {-250, -220}}, .delay = 2500, .time = 1750}};
}

Cutscene reunion() {
  return {
      .background = "background_8.jpg",
      .sheet = "cutscene8",
      .sequences = {faces("main", 6, 2), faces("king", 4, 2), faces("queen", 8, 2),
                    faces("baby", 2, 2), faces("mini", 10, 2)},
      .objects = {actor("main", {-20, 0}, 0.64f, {1, 2}, Tween{.delay = 200, .onComplete = script}),
                  actor("mini", {-50, 30}, 0.64f, {1, 2}), actor("queen", {-80, 56}, 1, {1, 2}),
                  actor("baby", {-30, 86}, 1, {1, 2}), still("cage_broken", {100, 0}),
                  actor("king", {20, 90}, 1, {1, 2})}};
}

}  // namespace

// The member next links 1 to 11, 11 to 2 and 2 to 3; the other records have none. The screen is
// read only at this call, so a record does not follow a later change of size.
Cutscene describeCutscene(int number, const Screen& screen) {
  switch (number) {
    case 1: return homePlanet();
    case 11: return mothership(screen);
    case 2: return invasion(screen);
    case 3: return promise();
    case 4: return meetingZor();
    case 5: return waterThieves();
    case 6: return jailbreak();
    case 7: return lostGoggles();
    case 8: return meetingVuraz();
    case 9: return familyInSight();
    case 10: return reunion();
    default: throw std::out_of_range("there is no such cutscene");
  }
}

}  // namespace zubbly
