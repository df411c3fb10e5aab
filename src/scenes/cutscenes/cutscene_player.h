// Plays the story's cutscenes above every scene, behind a black cover that swallows all touches.
#pragma once

#include "engine/group.h"

namespace zubbly {

class Audio;
class CutsceneStage;

// Chains on through 11, 2 and 3.
inline constexpr int introCutscene = 1;

class CutscenePlayer {
 public:
  CutscenePlayer(Engine& engine, Audio& audio) : engine_(engine), audio_(audio) {}

  // `onCovered` runs while the screen is black after the last cutscene, which is the moment to
  // change the scene; `onFinished` once the cover has gone, and with it the scene that asked.
  // Without `onFinished` there are no callbacks; with it alone, the earlier `onCovered` stays.
  // A play that is still running is dropped.
  void init(int number, bool skipFadeIn, Action onFinished = {}, Action onCovered = {});
  // Takes a play off the screen without calling anyone.
  void stop() { layer_.remove(); }

 private:
  void fade(int number, bool skipFadeIn);
  void revealScene();
  void finishScene();
  void closeScene(DisplayObject& curtain);
  DisplayObject& addBlack(float alpha);

  Engine& engine_;
  Audio& audio_;
  Action onFinished_;
  Action onCovered_;
  Handle<Group> layer_;  // holds everything below, and its scope the play's timers
  Handle<DisplayObject> coverLayer_;
  Handle<CutsceneStage> sceneLayer_;
};

}  // namespace zubbly
