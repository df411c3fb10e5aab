/*
 * Turns draw lists into SDL geometry and makes the textures and fonts they need. Pictures are
 * decoded ahead by a pool or on first use, and text is always rendered on first use. `uploadSome`
 * spreads the uploads of decoded pictures over frames, and drawing uploads what it needs itself.
 * `draw` paints the whole picture and `redraw` one area of it; both end in `drawBatches`.
 */
#include "platform/desktop/sdl_graphics.h"

#include <SDL_image.h>

#include <span>
#include <utility>

#include "platform/desktop/decoder_pool.h"

namespace zubbly {
namespace {

// About a quarter of the 16.7 ms that a frame has at 60 per second.
constexpr std::chrono::milliseconds uploadTimePerFrame{4};

// Rounds the edges, not the size, so that neighbours meet without a gap. From 10.4 with a width of
// 5.2, the right edge 15.6 becomes 16 and the width 6; a neighbour starting at 15.6 also starts at
// 16.
SDL_Rect wholePixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.left), round(rect.top), round(rect.right()) - round(rect.left),
          round(rect.bottom()) - round(rect.top)};
}

void setDrawColour(SDL_Renderer& renderer, Colour colour) {
  // Expects 0 to 1 and cuts off the fraction: 0.5 gives 127.
  const auto byte = [](float value) { return static_cast<Uint8>(value * 255); };
  SDL_SetRenderDrawColor(&renderer, byte(colour.r), byte(colour.g), byte(colour.b), 255);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
}

// Clearing is far cheaper than filling, so it is the margins that get filled.
void clear(SDL_Renderer& renderer, Colour background, const SDL_Rect& content) {
  // A clip left by the last batch would cut off the margins filled below.
  SDL_RenderSetClipRect(&renderer, nullptr);
  setDrawColour(renderer, background);
  SDL_RenderClear(&renderer);

  SDL_Rect all;
  SDL_RenderGetViewport(&renderer, &all);
  const int right = content.x + content.w;
  const int bottom = content.y + content.h;
  setDrawColour(renderer, Colour::black());
  // Left, right, top and bottom. In 800 by 600, content 450 high at y 75 leaves empty sides and
  // two bars of 75.
  for (const SDL_Rect& margin : {SDL_Rect{0, 0, content.x, all.h},
                                 {right, 0, all.w - right, all.h},
                                 {0, 0, all.w, content.y},
                                 {0, bottom, all.w, all.h - bottom}}) {
    if (!SDL_RectEmpty(&margin)) SDL_RenderFillRect(&renderer, &margin);
  }
}

// What hides everything beneath it need not be blended with it.
SDL_BlendMode blendMode(Blend blend, const SdlTexture* picture,
                        std::span<const SDL_Vertex> vertices) {
  // Adding needs what lies beneath, even under opaque pixels.
  if (blend == Blend::Add) return SDL_BLENDMODE_ADD;
  const auto solid = [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
  // A single vertex that is not opaque makes the whole batch blend.
  const bool hides = (!picture || picture->isOpaque()) && std::ranges::all_of(vertices, solid);
  return hides ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

// From content units to pixels.
struct SdlGraphics::Projection {
  // With content of 800 by 600 and a viewport of 1600 by 1200 at x 100, the point (400, 300) lands
  // on (900, 600). The content's size must not be zero.
  Size content;
  Rect viewport;

  Vec2 operator()(Vec2 point) const {
    return {viewport.left + point.x * (viewport.width / content.width),
            viewport.top + point.y * (viewport.height / content.height)};
  }
  Rect operator()(const Rect& area) const {
    return Rect::between((*this)(Vec2{area.left, area.top}),
                         (*this)(Vec2{area.right(), area.bottom()}));
  }
};

SdlGraphics::SdlGraphics(Console& console, Decoding decoding) : console_(console) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) throwSdlError("cannot start the font renderer");
  if (decoding == Decoding::Ahead) decoders_ = std::make_unique<DecoderPool>();
}

SdlGraphics::~SdlGraphics() {
  // Decoders stop while the libraries are still up, and fonts must be closed before `TTF_Quit`.
  decoders_.reset();
  fonts_.clear();
  TTF_Quit();
  IMG_Quit();
}

std::shared_ptr<Texture> SdlGraphics::loadTexture(const std::filesystem::path& file) {
  if (!decoders_) {
    // Deferred work runs on the thread that first asks for its result.
    return std::make_shared<SdlTexture>(
        file, std::async(std::launch::deferred, SdlTexture::decode, file));
  }
  // The list shares ownership until `uploadSome` has uploaded the picture.
  return loading_.emplace_back(std::make_shared<SdlTexture>(file, decoders_->decode(file)));
}

void SdlGraphics::uploadSome(SDL_Renderer& renderer) {
  const auto deadline = std::chrono::steady_clock::now() + uploadTimePerFrame;
  std::erase_if(loading_, [&](const std::shared_ptr<SdlTexture>& texture) {
    // The time is checked before each upload, so one large picture can overrun it. Pictures not
    // yet decoded, or out of time, stay for a later call.
    if (!texture->isDecoded() || std::chrono::steady_clock::now() > deadline) return false;
    texture->upload(renderer, console_);
    return true;
  });
}

TTF_Font& SdlGraphics::open(const FontFace& font) {
  auto& opened = fonts_[{font.file, font.pixelSize}];
  // If opening throws, the entry stays empty and the next call tries again.
  if (!opened) {
    opened = ownOrThrow(TTF_OpenFont(font.file.c_str(), font.pixelSize),
                        "cannot open " + font.file.string());
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return *opened;
}

std::shared_ptr<Texture> SdlGraphics::renderText(const FontFace& font, const std::string& line) {
  // The text is copied, but the font is a bare pointer into `fonts_`, so this object must outlive
  // any text not yet rendered. The letters are white so that vertex colours can tint them.
  auto render = [face = &open(font), line] {
    return SdlPtr<SDL_Surface>(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
  };
  return std::make_shared<SdlTexture>(line, std::async(std::launch::deferred, std::move(render)));
}

Size SdlGraphics::measureText(const FontFace& font, const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(&open(font), line.c_str(), &width, nullptr);
  // The height is the font's, the same for any text.
  return {static_cast<float>(width), static_cast<float>(TTF_FontHeight(&open(font)))};
}

void SdlGraphics::draw(SDL_Renderer& renderer, const DrawList& list, const Rect& viewport) {
  clear(renderer, list.background, wholePixels(viewport));
  drawBatches(renderer, list, {list.content, viewport}, wholePixels(viewport));
}

SDL_Rect SdlGraphics::redraw(SDL_Renderer& renderer, const DrawList& list, const Rect& viewport,
                             const Rect& area) {
  // Works on top of the last picture, which the target must still hold. The result is the pixels
  // repainted, in the form that `PartialPresent::present` takes.
  if (area.empty()) return {};
  const Projection toPixels{list.content, viewport};
  // A pixel more on each side, for those that the area covers only in part.
  const Rect exact = toPixels(area);
  // An edge at 10.6 would round to 11 and miss pixel 10; moved to 9.6 it rounds to 10. The
  // intersection keeps the margins untouched.
  const Rect generous{exact.left - 1, exact.top - 1, exact.width + 2, exact.height + 2};
  const SDL_Rect pixels = wholePixels(generous.intersection(viewport));

  SDL_RenderSetClipRect(&renderer, nullptr);
  setDrawColour(renderer, list.background);
  SDL_RenderFillRect(&renderer, &pixels);
  drawBatches(renderer, list, toPixels, pixels);
  return pixels;
}

void SdlGraphics::drawBatches(SDL_Renderer& renderer, const DrawList& list,
                              const Projection& toPixels, const SDL_Rect& within) {
  const Vertex* next = list.vertices.data();
  for (const DrawBatch& batch : list.batches) {
    // Batches share one run of vertices, so `next` must move on even for a batch that is skipped
    // below.
    const Vertex* first = std::exchange(next, next + batch.vertexCount);
    const SDL_Rect window = wholePixels(toPixels(batch.clip));
    SDL_Rect clip;
    if (!SDL_IntersectRect(&window, &within, &clip)) continue;
    // Holds only for textures made by this class.
    auto* const picture = static_cast<SdlTexture*>(batch.texture.get());
    SDL_Texture* const texture = picture ? picture->upload(renderer, console_) : nullptr;
    // Without its texture the batch would show as plain coloured shapes, so it is left out.
    if (picture && !texture) continue;

    // A member, so that its memory is reused from batch to batch.
    vertices_.clear();
    for (const auto& [position, colour, uv] : std::span(first, next)) {
      const auto [x, y] = toPixels(position);
      vertices_.push_back({{x, y}, {colour[0], colour[1], colour[2], colour[3]}, {uv.x, uv.y}});
    }
    const SDL_BlendMode mode = blendMode(batch.blend, picture, vertices_);
    // SDL takes the blend mode from the texture, or from the renderer where there is none.
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&renderer, mode);
    SDL_RenderSetClipRect(&renderer, &clip);
    // Without indices, every three vertices form a triangle, so a rectangle takes six.
    SDL_RenderGeometry(&renderer, texture, vertices_.data(), batch.vertexCount, nullptr, 0);
  }
}

}  // namespace zubbly
