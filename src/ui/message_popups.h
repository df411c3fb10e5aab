// The modal notices: at most one at a time, above every scene.
#pragma once

#include <string>

#include "ui/sliding_panel.h"

namespace zubbly {

enum class MessageStyle { Plain, SmallTitle, SmallTitleAndText, SmallText };

// While a popup is up it takes the back key itself, before any scene or panel.
class MessagePopups {
 public:
  // `scale` is useTabletScale on a tablet.
  MessagePopups(Engine& engine, float scale) : engine_(engine), scale_(scale) {}

  void showCustomMessage(std::string title, std::string text,
                         MessageStyle style = MessageStyle::Plain);
  // With a close button that declines. A popup outlives its scene: pass onOk through Scope::guard.
  void showCustomMessageNope(std::string title, std::string text, Action onOk = {});
  void hideCustomMessage();

  bool customMessageShowing() const { return popup_ && !popup_->leaving(); }

 private:
  struct FontSizes;

  Group& open(std::string title, std::string text, FontSizes sizes, Action onOk);

  Engine& engine_;
  float scale_;
  Handle<SlidingPanel> popup_;
};

}  // namespace zubbly
