#include "platform/desktop/kept_picture.h"

#include "platform/desktop/sdl_graphics.h"

namespace zubbly {
namespace {

// Beyond this share of the screen, going through the copy costs more than it saves.
constexpr float largestChange = 0.5f;

}  // namespace

void KeptPicture::draw(SDL_Renderer& renderer, const DrawList& frame, const Rect& viewport,
                       const Rect& changed) {
  const float share = changed.width * changed.height / (frame.content.width * frame.content.height);
  if (share > largestChange || !drawIntoCopy(renderer)) {
    current_ = false;
    return graphics_.draw(renderer, frame, viewport);
  }

  current_ ? graphics_.redraw(renderer, frame, viewport, changed)
           : graphics_.draw(renderer, frame, viewport);
  current_ = true;
  SDL_SetRenderTarget(&renderer, nullptr);
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_RenderCopy(&renderer, copy_.get(), nullptr, nullptr);
}

void KeptPicture::discard() {
  copy_.reset();
  current_ = false;
}

// Answers whether the renderer is able to.
bool KeptPicture::drawIntoCopy(SDL_Renderer& renderer) {
  if (!copy_) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    copy_.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height));
    SDL_SetTextureScaleMode(copy_.get(), SDL_ScaleModeNearest);
  }
  return copy_ && SDL_SetRenderTarget(&renderer, copy_.get()) == 0;
}

}  // namespace zubbly
