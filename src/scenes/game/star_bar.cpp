/*
 * Plays the bar as a chain of callbacks: the end of a segment's animation lights the star it
 * reached, and the end of that star's pulse starts the next segment. The star count and the final
 * action are stored by play and read by the later links. The pulses and rings run in the bar's
 * scope and the fill has its own animation, so stopping has to deal with both.
 */
#include "scenes/game/star_bar.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/timeline.h"
#include "save/records.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr std::array<Vec2, maxStars> starPlaces{{{-72, -1}, {0, -9}, {72, -1}}};
constexpr int fullStar = 2;

constexpr Size ringSize{70, 70};
constexpr float ringGrowth = 10;
constexpr float ringStartTilt = 16;
constexpr float ringEndTilt = 60;
constexpr Millis secondRingDelay = 200;

}  // namespace

StarBar::StarBar(Engine& engine, Audio& audio, const SheetRef& wonSheet)
    : Group(engine),
      audio_(audio),
      burst_(EmitterDescription::fromJson(engine.resources().json("animations/starBurst.json"))) {
  burst_.textureFileName = "animations/starNew.png";
  const SequencesRef sequences =
      makeSequences(wonSheet, {
                                  {.name = "starBar1", .start = 4, .count = 6, .time = 130},
                                  {.name = "starBar2", .start = 10, .count = 4, .time = 130},
                                  {.name = "starBar3", .start = 14, .count = 6, .time = 130},
                                  {.name = "starBar4", .start = 20, .count = 4, .time = 100},
                                  {.name = "star1", .start = 25, .count = 2},
                                  {.name = "star2", .start = 27, .count = 2},
                                  {.name = "star3", .start = 29, .count = 2},
                              });
  add<FrameImage>(wonSheet, "starBar_back");
  fill_ = add<Sprite>(sequences, "starBar1");
  for (const Vec2 place : starPlaces) {
    // The size is read before the new star goes in, so the names run from star1.
    stars_.emplace_back(addAt<Sprite>(place, sequences, fmt::format("star{}", stars_.size() + 1)));
  }
}

void StarBar::play(int stars, Action onFull) {
  // The panel may be left before it has come to rest, and its late call must not start a stopped
  // bar.
  if (stopped_) return;
  starsEarned_ = stars;
  onFull_ = std::move(onFull);
  playSegment(1);
}

void StarBar::stop() {
  stopped_ = true;
  scope().clear();
  // The fill would otherwise reach its end and light another star.
  fill_->pause();
}

// Segment n runs up to star n, and the fourth to the end of the bar.
void StarBar::playSegment(int segment) {
  // With three stars, segments 1 to 3 light their stars and segment 4 calls onFull_. With two,
  // segment 3 still runs but lights nothing, and the chain ends there.
  fill_->play(fmt::format("starBar{}", segment), [this, segment] {
    if (segment <= starsEarned_) lightStar(segment);
    if (segment > maxStars && onFull_) onFull_();
  });
}

void StarBar::lightStar(int number) {
  Sprite& star = *stars_.at(number - 1);
  star.setFrame(fullStar);
  star.setScale(0.9f);
  playBurst(number);
  timeline(scope())
      .wait(200)
      .tween(star, {.scale = 1.3f}, 250, ease::inQuad)
      .tween(star, {.scale = 1}, 250, ease::outQuad)
      .call([this, number] {
        // With a single star the bar rests at that star and goes no further.
        if (starsEarned_ > 1) playSegment(number + 1);
      });
}

void StarBar::playBurst(int number) {
  addAt<ParticleEmitter>(starPlaces.at(number - 1), burst_);
  // The burst has just been added above the star, which must stay on top of it.
  stars_.at(number - 1)->toFront();
  audio_.playSound(fmt::format("levelWinSb{}", number));
  spreadRing("images/gameUI/won/outline3.png", number, 600);
  scope().after(secondRingDelay,
                [this, number] { spreadRing("images/gameUI/won/star40.png", number, 320); });
}

// The outer stars lean away from the middle one, and their rings turn further that way.
void StarBar::spreadRing(std::string_view image, int number, Millis time) {
  // Gives -1, 0 and 1 for stars 1, 2 and 3, so the first ring turns from -16 to -60 and the middle
  // one stays upright.
  const auto side = static_cast<float>(number - 2);
  auto& ring = addAt<Image>(starPlaces.at(number - 1), image, ringSize);
  ring.rotation = side * ringStartTilt;
  timeline(scope())
      .tween(ring, {.scale = ringGrowth, .rotation = side * ringEndTilt, .alpha = 0.01f}, time,
             ease::inOutQuad)
      .remove(ring);
}

}  // namespace zubbly
