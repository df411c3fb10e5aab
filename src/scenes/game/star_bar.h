// The won panel's bar, which fills from star to star and lights each one earned with a burst.
#pragma once

#include <vector>

#include "engine/group.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"

namespace zubbly {

class Audio;

// Its origin is the centre of the bar.
class StarBar : public Group {
 public:
  StarBar(Engine& engine, Audio& audio, const SheetRef& wonSheet);

  // `onFull` is called only when three stars have filled the whole bar.
  void play(int stars, Action onFull);
  // Freezes the bar, its stars and their rings as they are, and keeps it from playing.
  void stop();

 private:
  void playSegment(int segment);
  void lightStar(int number);
  void playBurst(int number);
  void spreadRing(std::string_view image, int number, Millis time);

  Audio& audio_;
  EmitterDescription burst_;
  Handle<Sprite> fill_;
  std::vector<Handle<Sprite>> stars_;
  int starsEarned_ = 0;
  bool stopped_ = false;
  Action onFull_;
};

}  // namespace zubbly
