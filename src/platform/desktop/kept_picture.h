// Keeps a copy of the window's picture, so that a blink redraws an eye and not the whole board.
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/graphics.h"

namespace zubbly {

class SdlGraphics;

class KeptPicture {
 public:
  explicit KeptPicture(SdlGraphics& graphics) : graphics_(graphics) {}

  // Draws `frame`, which differs from the last one only within `changed`, into the viewport.
  void draw(SDL_Renderer& renderer, const DrawList& frame, const Rect& viewport,
            const Rect& changed);
  // The window has another size, or the graphics device has lost its contents.
  void discard();

 private:
  bool drawIntoCopy(SDL_Renderer& renderer);

  SdlGraphics& graphics_;
  SdlPtr<SDL_Texture> copy_;
  bool current_ = false;  // the copy holds the last frame
};

}  // namespace zubbly
