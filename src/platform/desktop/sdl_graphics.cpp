#include "platform/desktop/sdl_graphics.h"

#include <SDL_image.h>

#include <future>
#include <utility>

#include "platform/host.h"

namespace zubbly {
namespace {

// Holds pixels until it is first drawn, and the renderer's copy of them afterwards.
class SdlTexture final : public Texture {
 public:
  SdlTexture(std::string name, std::future<SdlPtr<SDL_Surface>> pixels)
      : name_(std::move(name)), pixels_(std::move(pixels)) {}

  SDL_Texture* upload(SDL_Renderer& renderer, Console& console) {
    if (pixels_.valid()) {
      if (const auto surface = pixels_.get()) {
        texture_.reset(SDL_CreateTextureFromSurface(&renderer, surface.get()));
      }
      if (!texture_) console.print("Cannot draw " + name_);
    }
    return texture_.get();
  }

 private:
  std::string name_;
  std::future<SdlPtr<SDL_Surface>> pixels_;
  SdlPtr<SDL_Texture> texture_;
};

// In the renderer's own format, so that the upload is a plain copy.
SdlPtr<SDL_Surface> decode(const std::filesystem::path& file) {
  SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

SDL_Rect wholePixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.left), round(rect.top), round(rect.right()) - round(rect.left),
          round(rect.bottom()) - round(rect.top)};
}

void setDrawColour(SDL_Renderer& renderer, Colour colour) {
  const auto byte = [](float value) { return static_cast<Uint8>(value * 255); };
  SDL_SetRenderDrawColor(&renderer, byte(colour.r), byte(colour.g), byte(colour.b), 255);
}

}  // namespace

SdlGraphics::SdlGraphics(Console& console, Decoding decoding)
    : console_(console), decoding_(decoding) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) throwSdlError("cannot start the font renderer");
}

SdlGraphics::~SdlGraphics() {
  fonts_.clear();
  TTF_Quit();
  IMG_Quit();
}

std::shared_ptr<Texture> SdlGraphics::loadTexture(const std::filesystem::path& file) {
  const auto when = decoding_ == Decoding::Ahead ? std::launch::async : std::launch::deferred;
  return std::make_shared<SdlTexture>(file, std::async(when, decode, file));
}

TTF_Font& SdlGraphics::open(const FontFace& font) {
  auto& opened = fonts_[{font.file, font.pixelSize}];
  if (!opened) {
    opened = ownOrThrow(TTF_OpenFont(font.file.c_str(), font.pixelSize),
                        "cannot open " + font.file.string());
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return *opened;
}

std::shared_ptr<Texture> SdlGraphics::renderText(const FontFace& font, const std::string& line) {
  auto render = [face = &open(font), line] {
    return SdlPtr<SDL_Surface>(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
  };
  return std::make_shared<SdlTexture>(line, std::async(std::launch::deferred, std::move(render)));
}

Size SdlGraphics::measureText(const FontFace& font, const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(&open(font), line.c_str(), &width, nullptr);
  return {static_cast<float>(width), static_cast<float>(TTF_FontHeight(&open(font)))};
}

void SdlGraphics::draw(SDL_Renderer& renderer, const DrawList& list, const Rect& viewport) {
  const Vec2 scale{viewport.width / list.content.width, viewport.height / list.content.height};
  const auto toPixels = [&](Vec2 point) {
    return Vec2{viewport.left + point.x * scale.x, viewport.top + point.y * scale.y};
  };
  vertices_.clear();
  for (const auto& [position, colour, uv] : list.vertices) {
    const auto [x, y] = toPixels(position);
    vertices_.push_back({{x, y}, {colour[0], colour[1], colour[2], colour[3]}, {uv.x, uv.y}});
  }

  SDL_RenderSetClipRect(&renderer, nullptr);
  setDrawColour(renderer, Colour::black());
  SDL_RenderClear(&renderer);
  const SDL_Rect content = wholePixels(viewport);
  setDrawColour(renderer, list.background);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(&renderer, &content);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);

  const SDL_Vertex* next = vertices_.data();
  for (const DrawBatch& batch : list.batches) {
    const SDL_Vertex* first = std::exchange(next, next + batch.vertexCount);
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
      texture = static_cast<SdlTexture&>(*batch.texture).upload(renderer, console_);
      if (!texture) continue;
      SDL_SetTextureBlendMode(texture,
                              batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect clip =
        wholePixels(Rect::between(toPixels({batch.clip.left, batch.clip.top}),
                                  toPixels({batch.clip.right(), batch.clip.bottom()})));
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_RenderGeometry(&renderer, texture, first, batch.vertexCount, nullptr, 0);
  }
}

}  // namespace zubbly
