/*
 * Decides everything random about a burst when it is built, then draws each frame from the
 * particles' ages alone. The constructor fills particles_ and sets one timer for the emitter's
 * removal; draw() changes no state and passes over particles not yet born or already gone.
 */
#include "engine/particle_emitter.h"

#include <nlohmann/json.hpp>

#include "engine/canvas.h"
#include "engine/engine.h"

namespace zubbly {

// Every key is required: at() throws a JSON exception for a missing one, so the defaults in the
// struct never stand in for it.
EmitterDescription EmitterDescription::fromJson(const nlohmann::json& json) {
  const auto range = [&](const char* key) { return Range{json.at(key).at(0), json.at(key).at(1)}; };
  return {.textureFileName = json.at("textureFileName"),
          .particleCount = json.at("particleCount"),
          .duration = json.at("duration"),
          .lifespan = range("lifespan"),
          .angle = range("angle"),
          .speed = range("speed"),
          .spin = range("spin"),
          .startSize = range("startSize"),
          .endSize = range("endSize"),
          .gravity = json.at("gravity"),
          .additive = json.at("additive")};
}

ParticleEmitter::ParticleEmitter(Engine& engine, const EmitterDescription& description)
    : DisplayObject(engine),
      texture_(engine.resources().texture(description.textureFileName)),
      gravity_(description.gravity),
      blend_(description.additive ? Blend::Add : Blend::Normal) {
  const auto any = [&](EmitterDescription::Range range) {
    return engine.cosmeticRandom().uniform(range.lowest, range.highest);
  };
  for (int i = 0; i < description.particleCount; ++i) {
    const Vec2 heading = Transform::of({}, {1, 1}, any(description.angle)).xAxis;
    // Births are spread evenly: 10 particles over 500 ms start at 0, 50 and so on up to 450 ms.
    // The braces evaluate from left to right, which fixes the order of the random draws.
    particles_.push_back({engine.now() + description.duration * i / description.particleCount,
                          any(description.lifespan), heading * any(description.speed),
                          any(description.spin), any(description.startSize),
                          any(description.endSize)});
  }
  // The last birth comes before the duration is over and no lifespan exceeds the highest, so
  // nothing is still visible by then.
  scope().after(description.duration + description.lifespan.highest, [this] { remove(); });
}

// A particle's place follows from its age, so nothing needs stepping.
void ParticleEmitter::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  for (const Particle& particle : particles_) {
    const Millis age = engine().now() - particle.birth;
    // Also keeps share below 1, and a lifespan of 0 from reaching the division.
    if (age < 0 || age >= particle.lifespan) continue;
    const auto seconds = static_cast<float>(age / 1000);
    const auto share = static_cast<float>(age / particle.lifespan);
    // With gravity 100, an age of 2 seconds adds 100 * 2 * 2 / 2 = 200 to y.
    const Vec2 place = particle.velocity * seconds + Vec2{0, gravity_ * seconds * seconds / 2};
    const float size = std::lerp(particle.startSize, particle.endSize, share);
    // The quad is one unit wide about its own centre, so scale equals size and spin turns it in
    // place. The squared share delays the fade: at half its life a particle keeps 75% of its
    // opacity.
    canvas.quad(toScreen * Transform::of(place, {size, size}, particle.spin * seconds),
                {-0.5f, -0.5f, 1, 1}, texture_, Canvas::wholeTexture,
                Colour::white().faded(opacity * (1 - ease::inQuad(share))), blend_);
  }
}

}  // namespace zubbly
