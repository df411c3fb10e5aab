// The game's window on the desktop: it shows frames, and turns the mouse into a finger.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/graphics.h"

namespace zubbly {

class Console;

struct WindowEvent {
  enum class Kind {
    Press,
    Drag,
    Release,
    EscapeKey,
    BKey,
    Resized,
    MonitorChanged,
    Minimised,
    Restored,
    Closed
  };

  Kind kind;
  Vec2 position;  // of the finger, in content units
};

// Must outlive every texture that its graphics have made.
class Window {
 public:
  // As large as `screenPixels`, or as near as the display allows. Throws without a display.
  Window(Console& console, const char* title, Size screenPixels);
  ~Window();

  Graphics& graphics();
  void setIcon(const std::filesystem::path& file);
  // Of the picture; more than the window's size on a HiDPI display.
  Size pixelSize() const;
  // Of the monitor it is on, in hertz; 0 when that is not known.
  int refreshRate() const;

  // The next event, waiting for one no longer than `timeout`.
  std::optional<WindowEvent> nextEvent(std::chrono::milliseconds timeout);
  // Once a frame, whether or not anything is shown.
  void uploadPictures();
  // Returns the memory of pictures that have gone, once their successors are loaded.
  void tidyUp();
  // Whether this very frame is on the screen already.
  bool shows(const DrawList& frame) const;
  // May wait for the monitor.
  void show(const DrawList& frame);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zubbly
