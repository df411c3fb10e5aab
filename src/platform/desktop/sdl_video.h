// An SDL window with its renderer.
#pragma once

#include "platform/desktop/sdl.h"

namespace zubbly {

// SDL's video subsystem, for as long as the object lives.
class SdlVideo {
 public:
  enum class Target { Display, Offscreen };

  explicit SdlVideo(Target target);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  void openWindow(const char* title, int width, int height, Uint32 flags);
  SDL_Window& window() const { return *window_; }
  SDL_Renderer& renderer() const { return *renderer_; }

 private:
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
};

}  // namespace zubbly
