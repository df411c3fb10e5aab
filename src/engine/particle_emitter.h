// A burst of particles, made from a JSON description.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "platform/graphics.h"

namespace zubbly {

// In JSON each Range is [lowest, highest]; every particle draws its own value from it.
struct EmitterDescription {
  struct Range {
    float lowest = 0;
    float highest = 0;
  };

  static EmitterDescription fromJson(const nlohmann::json& json);

  std::string textureFileName;
  int particleCount = 0;
  Millis duration = 0;  // over which the particles are let out
  Range lifespan;       // ms
  Range angle;          // degrees, clockwise from the right
  Range speed;          // units a second
  Range spin;           // degrees a second
  Range startSize;
  Range endSize;
  float gravity = 0;  // units a second, each second
  bool additive = false;
};

// Removes itself when its last particle has faded.
class ParticleEmitter : public DisplayObject {
 public:
  ParticleEmitter(Engine& engine, const EmitterDescription& description);

  Rect localBounds() const override { return {}; }

 private:
  struct Particle {
    Millis birth;
    Millis lifespan;
    Vec2 velocity;
    float spin;
    float startSize;
    float endSize;
  };

  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;

  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;
  float gravity_;
  Blend blend_;
};

}  // namespace zubbly
