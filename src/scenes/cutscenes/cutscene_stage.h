// One cutscene on the screen, and the moves that its script is written in.
#pragma once

#include <functional>
#include <string>

#include "engine/group.h"
#include "scenes/cutscenes/cutscene_table.h"

namespace zubbly {

// Where the bubble's tail points. A long one reaches past someone in front to a speaker further
// down.
enum class Tail { Right, Left, Down, LongDown };

struct Speech {
  Tail tail = Tail::Down;
  Vec2 bubbleAt;  // from the speaker
  float bubbleWidth = 256;
  float bubbleScale = 1;  // leaves the text as it is
  Vec2 textAt;            // from the bubble
  float textSize = 20;
  std::string text;
};

// Its own scale and position are the camera.
class CutsceneStage final : public Group {
 public:
  static constexpr float hopHeight = 40;
  static constexpr Millis hopRise = 150;
  static constexpr Millis hopFall = 200;
  static constexpr Millis hopTime = hopRise + hopFall;

  CutsceneStage(Engine& engine, Cutscene cutscene, std::function<void(Cue)> onCue);

  const Cutscene& cutscene() const { return cutscene_; }
  // By its position in the cutscene's list, from 1.
  DisplayObject& object(int position) const { return *objects_.at(position - 1); }

  void startCamera();
  void startEntryTweens() { startTweens(&CutsceneObject::trans); }
  void startSecondTweens() { startTweens(&CutsceneObject::trans2); }
  void finishScene() { onCue_(Cue::FinishScene); }

  void showFace(int position);
  void showFaces();
  // The object at that position gives way to a frame of the atlas, in front of all others.
  void replace(int position, std::string_view frame, Vec2 at);
  void hop(DisplayObject& object, int times = 1, Millis delay = 0);
  // Replaces whatever was said before.
  void say(Vec2 speaker, const Speech& speech);
  // The light fails, then the aliens' beam strikes and everyone takes fright.
  void beamDown(Millis delay, Action onBeam);

 private:
  DisplayObject& make(const CutsceneObject& record);
  void startTweens(std::optional<CutsceneTween> CutsceneObject::*which);
  void addBeam();

  Cutscene cutscene_;
  std::function<void(Cue)> onCue_;
  Size backgroundSize_;
  SheetRef sheet_;
  SequencesRef sequences_;
  std::vector<Handle<DisplayObject>> objects_;
  Handle<Group> bubble_;
};

}  // namespace zubbly
