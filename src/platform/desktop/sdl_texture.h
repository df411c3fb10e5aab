// A picture on its way from a file, or from a font, to SDL's renderer.
#pragma once

#include <chrono>
#include <future>
#include <string>

#include "platform/desktop/sdl.h"
#include "platform/graphics.h"

namespace zubbly {

class Console;

// Holds pixels until it is uploaded, and the renderer's copy of them afterwards.
class SdlTexture final : public Texture {
 public:
  using Pixels = SdlPtr<SDL_Surface>;

  // In a format of the renderer's own, so that the upload is a plain copy. Null on failure.
  static Pixels decode(const std::filesystem::path& file);

  SdlTexture(std::string name, std::future<Pixels> pixels)
      : name_(std::move(name)), pixels_(std::move(pixels)) {}

  bool isDecoded() const {
    return !pixels_.valid() ||
           pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // Waits for the pixels. Null where there turn out to be none.
  SDL_Texture* upload(SDL_Renderer& renderer, Console& console);
  // Known once it is uploaded.
  bool isOpaque() const { return opaque_; }

 private:
  std::string name_;
  std::future<Pixels> pixels_;
  SdlPtr<SDL_Texture> texture_;
  bool opaque_ = false;
};

}  // namespace zubbly
