// Textures, text and drawing through SDL's renderer.
#pragma once

#include <map>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/graphics.h"

namespace zubbly {

class Console;
class DecoderPool;
class SdlTexture;

class SdlGraphics final : public Graphics {
 public:
  enum class Decoding {
    Ahead,     // on other threads, from the moment a texture is made
    OnDemand,  // when it is first drawn, which without a window may be never
  };

  SdlGraphics(Console& console, Decoding decoding);
  ~SdlGraphics() override;

  std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override;
  bool isLoading() const override { return !loading_.empty(); }
  std::shared_ptr<Texture> renderText(const FontFace& font, const std::string& line) override;
  Size measureText(const FontFace& font, const std::string& line) override;

  // Hands the renderer as many of the pictures decoded ahead as a frame has time for.
  void uploadSome(SDL_Renderer& renderer);

  // Draws the content area into `viewport`, in pixels, and black round it.
  void draw(SDL_Renderer& renderer, const DrawList& list, const Rect& viewport);
  // Draws `area`, in content units, over an earlier picture and leaves the rest as it is. Answers
  // the pixels drawn.
  SDL_Rect redraw(SDL_Renderer& renderer, const DrawList& list, const Rect& viewport,
                  const Rect& area);

 private:
  struct Projection;

  TTF_Font& open(const FontFace& font);
  void drawBatches(SDL_Renderer& renderer, const DrawList& list, const Projection& toPixels,
                   const SDL_Rect& within);

  Console& console_;
  std::unique_ptr<DecoderPool> decoders_;  // none: on demand
  std::map<std::pair<std::filesystem::path, int>, SdlPtr<TTF_Font>> fonts_;
  std::vector<std::shared_ptr<SdlTexture>> loading_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace zubbly
