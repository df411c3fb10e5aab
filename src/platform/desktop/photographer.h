// Draws frames into PNG files, without a display.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics.h"

namespace zubbly {

class Console;

// Must outlive every texture that its graphics have made. No renderer starts before the first shot.
class Photographer {
 public:
  Photographer(Console& console, int pixelWidth, int pixelHeight);
  ~Photographer();

  Graphics& graphics();
  // Throws when the picture cannot be drawn or written.
  void shoot(const DrawList& frame, const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zubbly
