/*
 * Steps a picture through a named sequence of frames by the clock. The shared table finds
 * sequences by name; playing registers an animation whose elapsed time is turned into a step, and
 * the step into a sheet and a frame. At the end of the last run the sprite stays on the last frame
 * and calls its listeners.
 */
#include "engine/sprite.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace zubbly {

SpriteSequence SpriteSequence::fromJson(const nlohmann::json& json) {
  // A missing name, time or loopCount throws; the others fall back to a single frame, the first.
  return {.name = json.at("name"),
          .start = json.value("start", 1),
          .count = json.value("count", 1),
          .frames = json.value("frames", std::vector<int>{}),
          .time = json.at("time"),
          .loopCount = json.at("loopCount")};
}

SequenceTable::SequenceTable(const SheetRef& sheet, std::vector<SpriteSequence> sequences)
    : sequences_(std::move(sequences)) {
  for (std::size_t place = 0; place < sequences_.size(); ++place) {
    SpriteSequence& sequence = sequences_[place];
    if (!sequence.sheet) sequence.sheet = sheet;
    // Of two sequences with the same name, the first is the one found, since emplace leaves an
    // existing entry alone.
    places_.emplace(sequence.name, place);
  }
}

const SpriteSequence* SequenceTable::find(std::string_view name) const {
  const auto found = places_.find(name);
  return found == places_.end() ? nullptr : &sequences_[found->second];
}

SequencesRef makeSequences(const SheetRef& sheet, std::vector<SpriteSequence> sequences) {
  return std::make_shared<SequenceTable>(sheet, std::move(sequences));
}

Sprite::Sprite(Engine& engine, SequencesRef sequences)
    : FrameImage(engine, sequences->first().sheet, sequences->first().frameAt(1)),
      sequences_(std::move(sequences)),
      sequence_(&sequences_->first()) {}

Sprite::Sprite(Engine& engine, SequencesRef sequences, std::string_view name)
    : Sprite(engine, std::move(sequences)) {
  setSequence(name);
}

void Sprite::setSequence(std::string_view name) {
  // Looking up first leaves the sprite untouched if the name is unknown.
  const SpriteSequence* sequence = sequences_->find(name);
  if (!sequence) throw ResourceError(fmt::format("there is no sprite sequence \"{}\"", name));
  // With the animation stopped, setFrame has nothing to restart, so the new sequence rests on its
  // first frame.
  pause();
  sequence_ = sequence;
  then_ = {};
  setFrame(1);
}

void Sprite::setFrame(int step) {
  finished_ = false;
  showStep(std::clamp(step, 1, numFrames()));
  // The running animation holds the offset it began with, so it has to be begun again from the new
  // step.
  if (isPlaying()) {
    pause();
    play();
  }
}

void Sprite::showStep(int step) {
  step_ = step;
  show(sequence_->sheet, sequence_->frameAt(step));
}

void Sprite::play() {
  if (isPlaying()) return;
  if (finished_) setFrame(1);
  // The time at which this step begins: step 4 of 6 in 300 ms gives 150, so play goes on from
  // there.
  const Millis head = sequence_->time * (step_ - 1) / numFrames();
  playing_ = engine().scheduler().addAnimation(
      lifetime(), [this, head](Millis elapsed) { return advance(head + elapsed); });
}

void Sprite::play(std::string_view name, Action then) {
  setSequence(name);
  // Set after setSequence, which clears it.
  then_ = std::move(then);
  play();
}

bool Sprite::advance(Millis position) {
  // The floor of 1 ms avoids a division by zero. With 6 frames in 300 ms and two loops, 475 ms is
  // 1.58 runs: the fraction, times 6, gives 3.5 and so step 4.
  const double runs = position / std::max(sequence_->time, 1.0);
  if (sequence_->loopCount == SpriteSequence::loopForever || runs < sequence_->loopCount) {
    const int step = static_cast<int>((runs - std::floor(runs)) * numFrames()) + 1;
    if (step != step_) showStep(step);
    return true;
  }

  showStep(numFrames());
  // Stopped and marked as finished before the callbacks, so that a play() in one of them starts
  // the run again instead of returning early.
  pause();
  finished_ = true;
  // Copies, for either callback may replace them.
  const Action then = std::exchange(then_, {});
  const Action ended = onEnded;
  if (then) then();
  if (ended && lifetime()->alive()) ended();
  return false;
}

}  // namespace zubbly
