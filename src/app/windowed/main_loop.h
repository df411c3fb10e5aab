// Runs an engine in a window, in real time.
#pragma once

#include "app/windowed/frame_pacer.h"
#include "platform/graphics.h"

namespace zubbly {

class Engine;
class Window;
struct WindowEvent;

class MainLoop {
 public:
  MainLoop(Window& window, Engine& engine);

  // Until the player leaves.
  void run();
  bool isRunning() const { return running_; }

  // The two halves of a turn of run(). The first sleeps until an event comes or a frame is due;
  // the second plays that frame, if any, and answers whether a picture went to the screen.
  void handleEvents();
  bool advance();

 private:
  void handle(const WindowEvent& event);
  void restartPacer();
  bool present(bool stepped);

  Window& window_;
  Engine& engine_;
  FramePacer pacer_;
  DrawList frame_;
  bool running_ = true;
  bool suspended_ = false;
  bool touched_ = false;  // since the last frame
  bool moving_ = false;   // the last step changed the picture
};

}  // namespace zubbly
