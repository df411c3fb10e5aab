/*
 * Builds the modal notices on the overlay layer. Both show methods go through open, which replaces
 * the current popup, lays out the panel and its OK button, and slides it in; the second then adds
 * a close button to the panel it gets back. popup_ refers to the latest popup, through which
 * hideCustomMessage reaches it.
 */
#include "ui/message_popups.h"

#include <array>

#include "engine/engine.h"
#include "engine/text.h"
#include "ui/button.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr float dimOpacity = 0.3f;
constexpr Size panelSize{298, 160};
constexpr TextLayout titleLayout{.fitWidth = 230};
constexpr TextLayout textLayout{.lineSpacing = 0.9f, .fitWidth = 266};
constexpr ImagePair okImages{
    "images/general/btn_ok_1.png", "images/general/btn_ok_2.png", {56, 56}};
constexpr ImagePair closeImages{
    "images/general/btn_close_1.png", "images/general/btn_close_2.png", {50, 50}};

}  // namespace

struct MessagePopups::FontSizes {
  float title;
  float text;
};

void MessagePopups::showCustomMessage(std::string title, std::string text, MessageStyle style) {
  // Indexed by MessageStyle, so the rows must keep the order of its values: SmallTitle, the
  // second, gives a title of 34 and a text of 23.
  constexpr std::array<FontSizes, 4> sizesByStyle{{{38, 24}, {34, 23}, {34, 21}, {38, 21}}};
  open(std::move(title), std::move(text), sizesByStyle.at(static_cast<std::size_t>(style)), {});
}

void MessagePopups::showCustomMessageNope(std::string title, std::string text, Action onOk) {
  Group& panel =
      open(std::move(title), std::move(text), {.title = 34, .text = 20}, std::move(onOk));
  auto& close = panel.addAt<Button>({134, -70}, Release::Anywhere, closeImages);
  close.id = "popupClose";
  // Leaves without calling onOk, as the back key does.
  close.onRelease = [this] { hideCustomMessage(); };
}

void MessagePopups::hideCustomMessage() {
  if (popup_) popup_->slideOut();
}

// Returns the panel, whose origin is its centre.
Group& MessagePopups::open(std::string title, std::string text, FontSizes sizes, Action onOk) {
  // The former popup goes at once, without sliding out, which keeps it to one at a time; its onOk
  // is not called.
  popup_.remove();
  auto& popup = engine_.overlayLayer().add<SlidingPanel>(SlidingPanelStyle{dimOpacity, scale_});
  popup_ = popup;

  auto& panel = popup.content().addAt<Group>(engine_.screen().centre());
  panel.add<Image>("images/gameUI/missions/mission_panel_back.png", panelSize);
  panel.addAt<BitmapText>({0, -46}, fonts::title, std::move(title), sizes.title, titleLayout);
  panel.addAt<BitmapText>({0, 9}, fonts::body, std::move(text), sizes.text, textLayout);
  auto& ok = panel.addAt<Button>({0, 78}, Release::Anywhere, okImages);
  ok.id = "popupOk";
  // This popup, not the current one: onOk may have shown another.
  ok.onRelease = [&popup, onOk = std::move(onOk)] {
    if (onOk) onOk();
    popup.slideOut();
  };

  // Listens only as long as this popup's scope lives. Once the popup is leaving, false lets the
  // key go on to others.
  engine_.input().onOverlayBackKey.listen(popup.scope(), [&popup] {
    if (popup.leaving()) return false;
    popup.slideOut();
    return true;
  });
  popup.slideIn();
  return panel;
}

}  // namespace zubbly
