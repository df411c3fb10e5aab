/*
 * Decodes image files into surfaces and, on first use, turns a surface into the renderer's
 * texture. Only the second half needs the renderer.
 */
#include "platform/desktop/sdl_texture.h"

#include <SDL_image.h>

#include "platform/host.h"

namespace zubbly {

SdlTexture::Pixels SdlTexture::decode(const std::filesystem::path& file) {
  Pixels surface(IMG_Load(file.c_str()));
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  const bool opaque =
      surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
  return Pixels(SDL_ConvertSurfaceFormat(
      surface.get(), opaque ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Texture* SdlTexture::upload(SDL_Renderer& renderer, Console& console) {
  if (pixels_.valid()) {
    // get() leaves the future invalid, so the surface is freed after one upload and later calls
    // return the same texture, or null, without printing again.
    if (const Pixels surface = pixels_.get()) {
      opaque_ = surface->format->Amask == 0;
      texture_.reset(SDL_CreateTextureFromSurface(&renderer, surface.get()));
    }
    if (!texture_) console.print("Cannot draw " + name_);
  }
  return texture_.get();
}

}  // namespace zubbly
