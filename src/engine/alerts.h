// The system's modal alerts and activity indicator, drawn in the window above everything else.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "platform/geometry.h"

namespace zubbly {

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons{"OK"};
  // Is told the button pressed, counted from 0. Pass it through Scope::guard.
  std::function<void(int button)> onChoice;
  int backKeyButton = 0;  // the button that the back key presses
};

// The look of the system's dialogs, which the other screens that the device draws share.
namespace systemLook {
inline constexpr float buttonHeight = 36;
inline constexpr Colour ink = Colour::rgb(28, 40, 78);        // titles, and what stands out
inline constexpr Colour quietInk = Colour::rgb(78, 90, 122);  // messages and details
}  // namespace systemLook

// The parts of the system's dialogs. The layer dims the screen and has its origin at the centre.
Group& addModalLayer(Group& layer);
void popIn(Group& card);
void addSystemButton(Group& parent, const std::string& label, const Rect& area, Action onPress);

class Alerts {
 public:
  Alerts(Engine& engine, Group& layer, std::string font);

  // Alerts show one at a time, in the order asked for.
  void show(Alert alert);
  bool showing() const { return !queue_.empty(); }

  // A spinner that swallows touches.
  void setActivityIndicator(bool on);
  bool activityShowing() const { return static_cast<bool>(spinner_); }

  // Answers whether an alert or the indicator has consumed the key.
  bool pressBackKey();

  // The font file of the system's own dialogs.
  const std::string& font() const { return font_; }

 private:
  void present();
  void choose(int button);

  Engine& engine_;
  Group& layer_;
  std::string font_;
  std::deque<Alert> queue_;
  Handle<Group> dialog_;
  Handle<Group> spinner_;
};

}  // namespace zubbly
