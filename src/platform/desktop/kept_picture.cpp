/*
 * Redraws only the changed areas when a picture of the last frame is at hand and the change is
 * small, and the whole frame otherwise. That picture is a texture or the window's back buffer, and
 * current_ tells whether it can be built upon.
 */
#include "platform/desktop/kept_picture.h"

#include "platform/desktop/sdl_graphics.h"

namespace zubbly {
namespace {

// Beyond this share of the screen, drawing in parts costs more than it saves.
constexpr float largestChange = 0.5f;

// Overlapping areas count twice, as they are drawn twice. One area of 100 by 50 in content of 200
// by 100 gives 0.25.
float shareOf(const std::vector<Rect>& changed, Size content) {
  float covered = 0;
  for (const Rect& area : changed) covered += area.width * area.height;
  return covered / (content.width * content.height);
}

SDL_Rect wholeOf(SDL_Renderer& renderer) {
  SDL_Rect whole{};
  SDL_GetRendererOutputSize(&renderer, &whole.w, &whole.h);
  return whole;
}

}  // namespace

std::vector<SDL_Rect> KeptPicture::draw(SDL_Renderer& renderer, const DrawList& frame,
                                        const Rect& viewport, const std::vector<Rect>& changed) {
  const bool small = shareOf(changed, frame.content) <= largestChange;
  // A large change skips the texture and goes straight to the window. The texture is then out of
  // date, so the next small change first redraws it whole.
  if ((keeper_ == Keeper::Texture && !small) || !drawIntoCopy(renderer)) {
    current_ = false;
    graphics_.draw(renderer, frame, viewport);
    return {wholeOf(renderer)};
  }
  std::vector<SDL_Rect> drawn;
  if (current_ && small) {
    for (const Rect& area : changed) {
      drawn.push_back(graphics_.redraw(renderer, frame, viewport, area));
    }
  } else {
    graphics_.draw(renderer, frame, viewport);
    drawn = {wholeOf(renderer)};
  }
  current_ = true;
  if (keeper_ == Keeper::Texture) {
    SDL_SetRenderTarget(&renderer, nullptr);
    // A clip left from a partial redraw would keep the copy from filling the window.
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderCopy(&renderer, copy_.get(), nullptr, nullptr);
    return {wholeOf(renderer)};
  }
  return drawn;
}

// Dropping the texture makes drawIntoCopy create the next one at the renderer's current size.
void KeptPicture::discard() {
  copy_.reset();
  current_ = false;
}

// Answers whether the renderer is able to.
bool KeptPicture::drawIntoCopy(SDL_Renderer& renderer) {
  if (keeper_ == Keeper::BackBuffer) return true;
  if (!copy_) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    copy_.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height));
    SDL_SetTextureScaleMode(copy_.get(), SDL_ScaleModeNearest);
  }
  // If no texture could be made, draw falls back to the window, and a later small change tries
  // again.
  return copy_ && SDL_SetRenderTarget(&renderer, copy_.get()) == 0;
}

}  // namespace zubbly
