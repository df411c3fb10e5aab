// The parts of a Host for a game that runs without a window, on a virtual clock.
#pragma once

#include <string>
#include <vector>

#include "engine/millis.h"
#include "platform/graphics.h"
#include "platform/host.h"

namespace zubbly {

// Moves only when it is told to.
class VirtualClock : public WallClock {
 public:
  explicit VirtualClock(std::int64_t seconds) : seconds_(seconds) {}

  std::int64_t now() const override { return seconds_ + frames_ / framesPerSecond; }
  void advanceFrame() { ++frames_; }
  void shift(std::int64_t seconds) { seconds_ += seconds; }

 private:
  std::int64_t seconds_;
  std::int64_t frames_ = 0;
};

class RecordingConsole : public Console {
 public:
  std::vector<std::string> lines;

  void print(std::string_view line) override { lines.emplace_back(line); }
};

// Opens no file and draws nothing; it guesses the size of a text.
class BlindGraphics : public Graphics {
 public:
  std::shared_ptr<Texture> loadTexture(const std::filesystem::path&) override {
    return std::make_shared<Texture>();
  }
  std::shared_ptr<Texture> renderText(const FontFace&, const std::string&) override {
    return std::make_shared<Texture>();
  }
  Size measureText(const FontFace& font, const std::string& line) override {
    const auto em = static_cast<float>(font.pixelSize);
    return {0.45f * em * static_cast<float>(line.size()), 1.25f * em};
  }
};

}  // namespace zubbly
