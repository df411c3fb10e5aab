// Textures, text and drawing through SDL's renderer.
#pragma once

#include <map>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/graphics.h"

namespace zubbly {

class Console;

class SdlGraphics final : public Graphics {
 public:
  enum class Decoding {
    Ahead,     // on other threads, from the moment a texture is made
    OnDemand,  // when it is first drawn, which without a window may be never
  };

  SdlGraphics(Console& console, Decoding decoding);
  ~SdlGraphics() override;

  std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override;
  std::shared_ptr<Texture> renderText(const FontFace& font, const std::string& line) override;
  Size measureText(const FontFace& font, const std::string& line) override;

  // Draws the content area into `viewport`, in pixels, and black round it.
  void draw(SDL_Renderer& renderer, const DrawList& list, const Rect& viewport);

 private:
  TTF_Font& open(const FontFace& font);

  Console& console_;
  Decoding decoding_;
  std::map<std::pair<std::filesystem::path, int>, SdlPtr<TTF_Font>> fonts_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace zubbly
