/*
 * Draws a frame into a hidden offscreen window, reads the pixels back and saves them as a PNG. The
 * graphics exist from the start, so textures can be made before the first shot opens the window
 * that later shots reuse.
 */
#include "platform/desktop/photographer.h"

#include <SDL_image.h>

#include "platform/desktop/sdl_graphics.h"
#include "platform/desktop/sdl_video.h"

namespace zubbly {

struct Photographer::State {
  int width;
  int height;
  std::unique_ptr<SdlVideo> video;
  SdlGraphics graphics;
};

Photographer::Photographer(Console& console, int pixelWidth, int pixelHeight)
    : state_(new State{pixelWidth, pixelHeight, {}, {console, SdlGraphics::Decoding::OnDemand}}) {}

Photographer::~Photographer() = default;

Graphics& Photographer::graphics() {
  return state_->graphics;
}

void Photographer::shoot(const DrawList& frame, const std::filesystem::path& file) {
  auto& [width, height, video, graphics] = *state_;
  if (!video) {
    auto opened = std::make_unique<SdlVideo>(SdlVideo::Target::Offscreen);
    opened->openWindow("", width, height, SDL_WINDOW_HIDDEN);
    // Kept only once the window is open, so that after a failure the next shot tries again.
    video = std::move(opened);
  }
  graphics.draw(video->renderer(), frame,
                {0, 0, static_cast<float>(width), static_cast<float>(height)});

  constexpr Uint32 format = SDL_PIXELFORMAT_RGB24;
  const auto picture = ownOrThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, format),
                                  "no room for a shot");
  // The surface's pitch is passed because rows may be padded: 101 pixels fill 303 bytes, but the
  // next row can start at 304.
  if (SDL_RenderReadPixels(&video->renderer(), nullptr, format, picture->pixels, picture->pitch) !=
          0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throwSdlError("cannot write " + file.string());
  }
}

}  // namespace zubbly
