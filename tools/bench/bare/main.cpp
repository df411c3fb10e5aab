// The yardstick: the least that a program can do to show a board. It draws one background and 63
// sprites, sixty times a second. Given any argument, it stops at its first picture.
#include <SDL_image.h>

#include <cmath>
#include <thread>

#include "gauges.h"
#include "platform/desktop/sdl.h"

namespace zubbly {
namespace {

constexpr int width = 640;
constexpr int height = 1136;
constexpr int columns = 7;
constexpr int rows = 9;
constexpr int tile = 90;
constexpr std::chrono::microseconds period{16'667};

class BareLoop {
 public:
  void draw(int frame) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), background_.get(), nullptr, nullptr);
    for (int i = 0; i < rows * columns; ++i) {
      const int left = i % columns * tile;
      const int top = i / columns * tile;
      const SDL_Rect source{left, top, tile, tile};
      // Seven tiles of 90 fill 630 of the 640 pixels, which leaves 5 on either side. Adding i to
      // the frame puts each sprite 0.1 radians ahead of the one before, so they bob by up to 4
      // pixels in a wave.
      const SDL_FRect target{5.0f + left, 163 + top + 4 * std::sin(0.1f * (frame + i)), tile, tile};
      SDL_RenderCopyF(renderer_.get(), sprites_.get(), &source, &target);
    }
    SDL_RenderPresent(renderer_.get());
  }

 private:
  SdlPtr<SDL_Texture> load(const char* file) {
    return ownOrThrow(IMG_LoadTexture(renderer_.get(), file), file);
  }

  // The order of these members matters: the renderer needs the window, and load() needs the
  // renderer. They are destroyed in reverse, textures first.
  SdlPtr<SDL_Window> window_ = ownOrThrow(
      SDL_CreateWindow("Bare loop", 0, 0, width, height, SDL_WINDOW_OPENGL), "no window");
  SdlPtr<SDL_Renderer> renderer_ =
      ownOrThrow(SDL_CreateRenderer(window_.get(), -1, 0), "no renderer");
  SdlPtr<SDL_Texture> background_ = load(ZUBBLY_RESOURCES "/images/worlds/world1/k1Back@2x.png");
  SdlPtr<SDL_Texture> sprites_ = load(ZUBBLY_RESOURCES "/animations/alienAnims@2x.png");
};

void measure(bool startOnly) {
  // SDL reads the batching hint when it creates a renderer and the scale quality when it creates a
  // texture, so both must be set before the loop is constructed.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  BareLoop loop;
  loop.draw(0);
  report("firstPictureAt", wallMs());
  if (startOnly) return;

  FrameCosts costs;
  // Runs through the sleeps too, so its figure is a share of real time, while the stopwatch inside
  // the loop sees drawing alone.
  const Stopwatch whole;
  auto due = std::chrono::steady_clock::now();
  for (int frame = 1; !costs.enough(); ++frame) {
    // The deadline moves by a fixed period from the last deadline, not from the present, so that
    // late wake-ups do not add up. After an overrun the sleep returns at once until the loop has
    // caught up.
    std::this_thread::sleep_until(due += period);
    const Stopwatch watch;
    loop.draw(frame);
    costs.add(watch);
  }
  costs.reportMedians();
  report("untouched", whole.percentOfACore());
  report("memory", residentMiB());
}

}  // namespace
}  // namespace zubbly

int main(int argc, char**) {
  zubbly::measure(argc > 1);
}
