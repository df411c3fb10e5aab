/*
 * Starts SDL's video subsystem, then opens a window with its renderer, and takes them down in
 * reverse. The hints are set before the subsystem starts, because SDL picks its driver at that
 * moment.
 */
#include "platform/desktop/sdl_video.h"

namespace zubbly {

SdlVideo::SdlVideo(Target target) {
  if (target == Target::Offscreen) {
    // Override priority wins even over SDL_VIDEODRIVER in the environment, to which a plain
    // SDL_SetHint yields.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
    // Left to itself, SDL would fall back on a window that nobody can see.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      throw std::runtime_error("there is no display to open a window on");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open the display");
}

SdlVideo::~SdlVideo() {
  // Left to themselves, the members would be destroyed after this body, when SDL_Quit has already
  // shut video down. The renderer goes first because it draws into the window.
  renderer_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlVideo::openWindow(const char* title, int width, int height, Uint32 flags) {
  window_ = ownOrThrow(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
      "cannot open a window");
  renderer_ = ownOrThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                         "cannot draw in the window");
}

}  // namespace zubbly
