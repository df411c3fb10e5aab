// Keeps a copy of the window's picture, so that a blink redraws an eye and not the whole board.
#pragma once

#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/graphics.h"

namespace zubbly {

class SdlGraphics;

class KeptPicture {
 public:
  enum class Keeper {
    Texture,     // a picture of its own, copied whole into the window at each frame
    BackBuffer,  // the window's, which is shown in parts and never swapped
  };

  KeptPicture(SdlGraphics& graphics, Keeper keeper) : graphics_(graphics), keeper_(keeper) {}

  // Draws `frame`, which differs from the last one only within `changed`, into the viewport, and
  // answers the pixels of the window that it drew over.
  std::vector<SDL_Rect> draw(SDL_Renderer& renderer, const DrawList& frame, const Rect& viewport,
                             const std::vector<Rect>& changed);
  // The window has another size, or the graphics device has lost its contents.
  void discard();

 private:
  bool drawIntoCopy(SDL_Renderer& renderer);

  SdlGraphics& graphics_;
  Keeper keeper_;
  SdlPtr<SDL_Texture> copy_;
  bool current_ = false;  // the copy holds the last frame
};

}  // namespace zubbly
