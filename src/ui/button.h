// The game's one button. How it looks while pressed, and where a release counts, are parameters.
#pragma once

#include <functional>
#include <string_view>

#include "engine/group.h"
#include "engine/sprite.h"

namespace zubbly {

enum class Release { Inside, Anywhere };
enum class PressLook { None, Shrink, ShrinkFar, Fade };

struct ImagePair {
  std::string_view normal;
  std::string_view pressed;
  Size size;
};

// A group, so labels can be added to it. It consumes every touch that begins on it, and takes no
// press while it, or a group round it, is not enabled.
class Button : public Group {
 public:
  // Empty: its face is whatever is added to it.
  Button(Engine& engine, Release release, PressLook look);
  Button(Engine& engine, Release release, const ImagePair& images);
  // The frame after `normalFrame` is the pressed look, on top of which `look` may come.
  Button(Engine& engine, Release release, const SheetRef& sheet, std::string_view normalFrame,
         PressLook look = PressLook::None);
  // A sequence of two frames: normal, pressed.
  Button(Engine& engine, Release release, SequencesRef sequences, std::string_view name);

  Action onRelease;
  // Asked at the press and again at the release, when set.
  std::function<bool()> accepts;

 private:
  bool follow(const Touch& touch);
  void setPressed(bool pressed);

  Release release_;
  std::function<void(bool pressed)> showPressed_;
  bool pressed_ = false;
  Rect target_;  // on the screen, before the press could shrink it
};

}  // namespace zubbly
