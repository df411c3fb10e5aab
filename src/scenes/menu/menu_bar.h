// The foot of the main menu: the settings, login and shop buttons, and the page dots.
#pragma once

#include "engine/group.h"
#include "engine/image_sheet.h"

namespace zubbly {

struct MenuBarActions {
  Action onSettings;
  Action onShop;
  Action onLogin;
};

class MenuBar : public Group {
 public:
  // `sheet` is the menu's atlas.
  MenuBar(Engine& engine, const SheetRef& sheet, MenuBarActions actions);

  void updatePageDots(int currentPage);
  // The dots move down into its place.
  void removeLogin();

 private:
  float rowY_;
  Handle<DisplayObject> login_;
  Group& pageDots_ = add<Group>();
};

}  // namespace zubbly
