/*
 * Turns SDL's events into window events in content units, and draw lists into pixels on the
 * screen. One State holds the SDL window, the graphics, the kept picture and the list last shown.
 * Window events mark the screen stale, and a new size also discards the kept picture; show()
 * compares the new list with the last one, has the differing areas drawn, presents them and
 * settles the mark. The constructor fills in the kept picture before an event can be read, so the
 * handlers use it unchecked.
 */
#include "platform/desktop/window.h"

#include <SDL_image.h>

#include <utility>

#include "platform/desktop/changed_area.h"
#include "platform/desktop/kept_picture.h"
#include "platform/desktop/partial_present.h"
#include "platform/desktop/picture_heap.h"
#include "platform/desktop/sdl_graphics.h"
#include "platform/desktop/sdl_video.h"

namespace zubbly {
namespace {

// Leaves room for the title bar and the desktop's panels.
constexpr float shareOfDisplay = 0.9f;
constexpr int leastWidth = 160;
constexpr int leastHeight = 240;

// The largest area of the picture's shape, centred in the room.
Rect letterbox(Size picture, Size room) {
  // The smaller ratio fits both ways. A 320x480 picture in a 1000x960 room gets min(3.125, 2) = 2,
  // so it becomes 640x960 with 180 to its left and nothing above.
  const float scale = std::min(room.width / picture.width, room.height / picture.height);
  const float width = std::round(picture.width * scale);
  const float height = std::round(picture.height * scale);
  return {std::floor((room.width - width) / 2), std::floor((room.height - height) / 2), width,
          height};
}

Size sizeOf(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

Size fitToDisplay(Size wanted) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return wanted;
  const Size room = sizeOf(display.w, display.h);
  const Rect fitted =
      letterbox(wanted, {room.width * shareOfDisplay, room.height * shareOfDisplay});
  // letterbox() also enlarges, so its result counts only when it is smaller. On a usable
  // 1920x1080, a wanted 640x1136 shrinks to 548x972, while 320x480 stays as it is.
  return fitted.height < wanted.height ? Size{fitted.width, fitted.height} : wanted;
}

}  // namespace

struct Window::State {
  using Kind = WindowEvent::Kind;

  explicit State(Console& console) : graphics(console, SdlGraphics::Decoding::Ahead) {}

  std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return WindowEvent{Kind::Closed};
      case SDL_WINDOWEVENT: return translate(event.window);
      case SDL_RENDER_TARGETS_RESET:
      // A reset can wipe what render targets held, so there is nothing left to draw over.
      case SDL_RENDER_DEVICE_RESET: kept->discard(); break;
      case SDL_MOUSEMOTION: return finger(Kind::Drag, event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return finger(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                      event.button.x, event.button.y);
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) return WindowEvent{Kind::EscapeKey};
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_b && !event.key.repeat) return WindowEvent{Kind::BKey};
    }
    return std::nullopt;
  }

  std::optional<WindowEvent> translate(const SDL_WindowEvent& event) {
    // Any window event counts, not just an exposure. The price of a needless one is that shows()
    // says no until the next show().
    stale = true;
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      kept->discard();
      resized = true;
      return WindowEvent{Kind::Resized};
    }
    if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) return WindowEvent{Kind::MonitorChanged};
    const bool wasMinimised = minimised;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
        event.event == SDL_WINDOWEVENT_SHOWN) {
      minimised = false;
    }
    // SHOWN and MAXIMIZED also arrive for a window that was never minimised. Reporting changes
    // alone makes Minimised and Restored alternate.
    if (minimised == wasMinimised) return std::nullopt;
    return WindowEvent{minimised ? Kind::Minimised : Kind::Restored};
  }

  // A press in the margin is no touch; a finger that strays into it stays on the picture's edge.
  std::optional<WindowEvent> finger(Kind kind, int x, int y) const {
    // Until a frame has been shown there is no content size to map the mouse to.
    if (shown.content.width == 0) return std::nullopt;
    int width = 0;
    int height = 0;
    // SDL gives the mouse in window units, which differ from pixels on a HiDPI display, so the
    // letterbox is worked out again here instead of taken from viewportFor().
    SDL_GetWindowSize(&video.window(), &width, &height);
    const Rect picture = letterbox(shown.content, sizeOf(width, height));
    const Vec2 mouse{static_cast<float>(x), static_cast<float>(y)};
    if (kind == Kind::Press && !picture.contains(mouse)) return std::nullopt;
    // With 320x480 content in a 400x480 window the picture starts at 40, so a mouse at x = 200
    // lands on 160. At x = 20 a press has been dropped above, but a drag or release is clamped to
    // 0.
    const float across = std::clamp((mouse.x - picture.left) / picture.width, 0.0f, 1.0f);
    const float down = std::clamp((mouse.y - picture.top) / picture.height, 0.0f, 1.0f);
    return WindowEvent{kind, {across * shown.content.width, down * shown.content.height}};
  }

  SDL_Rect pixels() const {
    SDL_Rect all{};
    SDL_GetRendererOutputSize(&video.renderer(), &all.w, &all.h);
    return all;
  }
  Rect viewportFor(const DrawList& frame) const {
    return letterbox(frame.content, sizeOf(pixels().w, pixels().h));
  }
  DrawList toDraw(const DrawList& frame) const;

  // Declared first, so that it is destroyed last: the members below hold things made with its
  // renderer.
  SdlVideo video{SdlVideo::Target::Display};
  SdlGraphics graphics;
  std::unique_ptr<PartialPresent> partial;  // none: the picture is swapped whole
  std::optional<KeptPicture> kept;
  DrawList shown;
  bool stale = true;    // what is on the screen may not be what was shown
  bool untidy = false;  // pictures have been loaded since memory was last returned
  bool minimised = false;
  bool resized = false;  // the back buffer keeps its old size until the picture is swapped
};

Window::Window(Console& console, const char* title, Size screenPixels)
    : state_(std::make_unique<State>(console)) {
  keepPicturesInOneHeap();
  const Size size = fitToDisplay(screenPixels);
  state_->video.openWindow(title, static_cast<int>(size.width), static_cast<int>(size.height),
                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(&state_->video.window(), leastWidth, leastHeight);
  state_->partial = PartialPresent::of(state_->video.window(), state_->video.renderer());
  // A whole swap leaves the back buffer undefined, so only partial presenting lets the picture be
  // kept there. Otherwise it needs a texture.
  state_->kept.emplace(state_->graphics, state_->partial ? KeptPicture::Keeper::BackBuffer
                                                         : KeptPicture::Keeper::Texture);
  SDL_StopTextInput();
}

Window::~Window() = default;

Graphics& Window::graphics() {
  return state_->graphics;
}

void Window::setIcon(const std::filesystem::path& file) {
  if (const SdlPtr<SDL_Surface> icon{IMG_Load(file.c_str())}) {
    SDL_SetWindowIcon(&state_->video.window(), icon.get());
  }
}

Size Window::pixelSize() const {
  const SDL_Rect all = state_->pixels();
  return sizeOf(all.w, all.h);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(&state_->video.window()), &mode);
  // The zeroes set above remain if SDL cannot tell the mode.
  return mode.refresh_rate;
}

std::optional<WindowEvent> Window::nextEvent(std::chrono::milliseconds timeout) {
  SDL_Event event;
  // Only the first wait may block. An event that translates to nothing ends it, and the rest of
  // the queue is drained without waiting, so nothing may be returned well before the timeout.
  for (auto wait = static_cast<int>(timeout.count()); SDL_WaitEventTimeout(&event, wait);
       wait = 0) {
    if (const auto translated = state_->translate(event)) return translated;
  }
  return std::nullopt;
}

void Window::uploadPictures() {
  // Asked before the upload, which may finish the last picture and so hide that there was one.
  if (state_->graphics.isLoading()) state_->untidy = true;
  state_->graphics.uploadSome(state_->video.renderer());
}

void Window::tidyUp() {
  // The order matters: while pictures are loading the exchange is not reached, so the flag
  // survives until they are done and memory is then returned once.
  if (!state_->graphics.isLoading() && std::exchange(state_->untidy, false)) returnFreeMemory();
}

// Whatever has moved by less than a pixel is left where it was shown.
DrawList Window::State::toDraw(const DrawList& frame) const {
  const Rect viewport = viewportFor(frame);
  // The size of one pixel in content units: content 320 wide in a viewport of 640 pixels gives
  // 0.5.
  const Vec2 pixel{frame.content.width / viewport.width, frame.content.height / viewport.height};
  return holdingSlowMovers(shown, frame, pixel);
}

bool Window::shows(const DrawList& frame) const {
  return !state_->stale && state_->toDraw(frame) == state_->shown;
}

void Window::show(const DrawList& frame) {
  DrawList drawn = state_->toDraw(frame);
  SDL_Renderer& renderer = state_->video.renderer();
  // The comparison needs the old list, so `shown` is replaced only at the end.
  std::vector<SDL_Rect> changed = state_->kept->draw(renderer, drawn, state_->viewportFor(frame),
                                                     changedAreas(state_->shown, drawn));
  const bool resized = std::exchange(state_->resized, false);
  if (!state_->partial || resized) {
    SDL_RenderPresent(&renderer);
  } else {
    // Whatever covered the window may have wiped any part of it.
    if (state_->stale) changed = {state_->pixels()};
    state_->partial->present(renderer, changed);
  }
  // After a swap the back buffer holds nothing known, so the next frame is drawn and shown whole.
  if (state_->partial && resized) state_->kept->discard();
  // Staying stale makes shows() refuse even an unchanged frame, so that the whole redraw is not
  // skipped.
  state_->stale = state_->partial && resized;
  // Keeping the held positions lets a slow drift add up: at 0.3 pixels a frame, 0.3, 0.6 and 0.9
  // are held back and 1.2 is drawn.
  state_->shown = std::move(drawn);
}

}  // namespace zubbly
