// What each of the eleven cutscenes is made of: a background, an atlas and a list of objects.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/easing.h"
#include "engine/screen.h"
#include "engine/sprite.h"

namespace zubbly {

// What the end of a tween sets off.
enum class Cue { None, CustomScene, FinishScene };

struct CutsceneTween {
  Millis delay = 0;
  Millis time = 0;
  Vec2 move;
  float rotation = 0;  // added, like the move
  std::optional<float> scale;
  Easing transition = ease::linear;
  Cue onComplete = Cue::None;
};

// One of `image`, `frame` and `sprite` says what it shows.
struct CutsceneObject {
  std::string_view image;
  Size size;  // of an image
  std::string_view frame;
  std::string_view sprite;
  int startFrame = 1;  // both count within the sprite's sequence
  int faceFrame = 1;
  Vec2 at;  // from the middle of the screen
  float scale = 1;
  std::optional<CutsceneTween> trans;   // started after the reveal
  std::optional<CutsceneTween> trans2;  // started by the script
};

struct CameraPose {
  float scale = 1;
  Vec2 position;
};

// Starts with the reveal.
struct CameraMove {
  CameraPose from;
  CameraPose to;
  Millis delay = 0;
  Millis time = 0;
  Easing transition = ease::linear;
  Cue onComplete = Cue::None;
};

struct MusicChange {
  std::string_view track;
  int fade = 0;
};

struct Cutscene {
  std::string_view background;
  std::string_view sheet;  // empty where every object is an image
  std::vector<SpriteSequence> sequences;
  std::vector<CutsceneObject> objects;  // back to front
  std::optional<CameraMove> camera;
  std::optional<int> turningObject;  // its position in the list, from 1
  std::optional<MusicChange> openingMusic;
  std::optional<MusicChange> closingMusic;
  std::optional<int> next;  // follows under the same black cover
};

// Throws std::out_of_range for a number outside 1 to 11.
Cutscene describeCutscene(int number, const Screen& screen);

}  // namespace zubbly
