// Puts only the changed parts of a window's picture on the screen, where the driver allows it.
// Drawn in software, every pixel sent costs the processor as much as drawing it; a graphics card
// sends the whole picture as cheaply and waits for the monitor, so there the picture is swapped.
#pragma once

#include <memory>
#include <span>

#include "platform/desktop/sdl.h"

namespace zubbly {

class PartialPresent {
 public:
  // None unless the window is drawn by a software OpenGL renderer on X11 that copies parts.
  static std::unique_ptr<PartialPresent> of(SDL_Window& window, SDL_Renderer& renderer);

  // Shows these pixels of what has been drawn since. The window's back buffer keeps the picture,
  // as a swap would not, so the next frame need only draw over its changes.
  void present(SDL_Renderer& renderer, std::span<const SDL_Rect> pixels) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);

  PartialPresent(void* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace zubbly
