// A picture that plays named runs of frames, which may lie on several sheets.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"

namespace zubbly {

struct SpriteSequence {
  static constexpr int loopForever = 0;

  // Every field but the sheet.
  static SpriteSequence fromJson(const nlohmann::json& json);

  std::string name;
  int start = 1;  // a run of consecutive frames...
  int count = 1;
  std::vector<int> frames;  // ...unless they are listed
  Millis time = 300;        // of the whole run
  int loopCount = 1;
  SheetRef sheet;  // none: the table's

  int length() const { return frames.empty() ? count : static_cast<int>(frames.size()); }
  int frameAt(int step) const { return frames.empty() ? start + step - 1 : frames.at(step - 1); }
};

// The sequences that any number of sprites share.
class SequenceTable {
 public:
  SequenceTable(const SheetRef& sheet, std::vector<SpriteSequence> sequences);

  const SpriteSequence& first() const { return sequences_.at(0); }
  const SpriteSequence* find(std::string_view name) const;

 private:
  std::vector<SpriteSequence> sequences_;
  std::map<std::string, std::size_t, std::less<>> places_;
};

using SequencesRef = std::shared_ptr<const SequenceTable>;

SequencesRef makeSequences(const SheetRef& sheet, std::vector<SpriteSequence> sequences);

class Sprite : public FrameImage {
 public:
  // Rests on the first frame of the named sequence, or of the table's first.
  Sprite(Engine& engine, SequencesRef sequences);
  Sprite(Engine& engine, SequencesRef sequences, std::string_view name);

  // Called whenever a run that does not loop for ever has ended.
  Action onEnded;

  // Rests on the first frame of that sequence. Throws ResourceError for an unknown name.
  void setSequence(std::string_view name);
  // Counts from 1 within the sequence.
  void setFrame(int step);
  // Goes on from the frame shown; a run that has ended starts again.
  void play();
  // Plays a sequence from its start. `then` is dropped if another sequence is set first.
  void play(std::string_view name, Action then = {});
  void pause() { playing_.cancel(); }

  const std::string& sequence() const { return sequence_->name; }
  int frame() const { return step_; }
  int numFrames() const { return sequence_->length(); }
  bool isPlaying() const { return playing_.active(); }

 private:
  void showStep(int step);
  bool advance(Millis position);

  SequencesRef sequences_;
  const SpriteSequence* sequence_;
  int step_ = 1;
  bool finished_ = false;
  Task playing_;
  Action then_;
};

}  // namespace zubbly
