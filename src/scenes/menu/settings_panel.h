// The main menu's settings: volumes and four buttons, with an info page and a gallery beside them.
#pragma once

#include <string_view>

#include "engine/image_sheet.h"
#include "ui/sliding_panel.h"

namespace zubbly {

class Services;
class WorldList;

// It opens as it is made, and removes itself once it has closed.
class SettingsPanel : public SlidingPanel {
 public:
  // `sheet` is the settings atlas.
  SettingsPanel(Engine& engine, Services& services, SheetRef sheet, const WorldList& worlds);

  // While the panel slides in or out, or a sub-page in.
  bool inTransition() const;
  // From a sub-page to the main page; from there, out.
  void goBack();

 private:
  // A page's origin is the middle of its top edge.
  Group& addPage(float x, Size size, std::string_view header);
  void addMainPage();
  void addVolumeBox(Group& page);
  Group& addButton(Group& page, int row, const char* id, std::string_view label, Action action);

  Group& openSubPage(std::string_view header);
  void openInfo();
  void addLinks(Group& box);
  void openGallery();
  void slidePages(float x, Action onDone = {});
  void closeSettings();

  Services& services_;
  SheetRef sheet_;
  const WorldList& worlds_;
  Group& pages_ = content().add<Group>();
  Handle<Group> settingsSubPage_;
  Handle<DisplayObject> credits_;
};

}  // namespace zubbly
