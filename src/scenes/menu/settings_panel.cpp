/*
 * Builds the settings panel from pages that share one group, pages_. The constructor puts the main
 * page in the middle of the screen; a sub-page is made one screen width to its right, and the
 * whole group then slides left to show it. settingsSubPage_ holds the sub-page that is open, and
 * so decides whether going back returns to the main page or closes the panel. pages_.isEnabled is
 * false for as long as the group slides, and inTransition reads it as well.
 */
#include "scenes/menu/settings_panel.h"

#include "engine/engine.h"
#include "scenes/menu/credits.h"
#include "scenes/menu/monster_gallery.h"
#include "services/services.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/volume_slider.h"

namespace zubbly {
namespace {

constexpr Millis slideTime = 250;
constexpr Millis pageSlideTime = 300;

constexpr Size mainPageSize{302, 468};
constexpr Size subPageSize{302, 466};
constexpr float headerY = 30;
constexpr Vec2 closePlace{130, 22};
constexpr float boxY = 128;
// Four rows fit: their centres lie at y 225, 289, 353 and 417 on a main page 468 high.
constexpr float firstButtonY = 225;
constexpr float buttonSpacing = 64;
constexpr float linkSpacing = 62;
constexpr float sliderFillHeight = 0.96f * VolumeSlider::fullFillHeight;

constexpr int galleryColumns = 3;
// Measured from the middle of the page's top edge, so the three columns stand at x -88, 0 and 88.
// Fifteen monsters fill five rows, the last at y 104 + 4 * 74 = 400 on a page 466 high.
constexpr Vec2 firstMonster{-88, 104};
constexpr Vec2 monsterSpacing{88, 74};
constexpr float unmetAlpha = 0.3f;

void addTitle(Group& group, float y, std::string title) {
  group.addAt<BitmapText>({0, y}, fonts::title, std::move(title), 38);
}

// The box under a page's header. Its origin is its centre.
Group& addBox(Group& page, std::string title) {
  auto& box = page.addAt<Group>({0, boxY});
  box.add<Image>("images/general/sunken_box_big.png", Size{268, 126});
  addTitle(box, -36, std::move(title));
  return box;
}

}  // namespace

// The services and the world list are kept as references and must outlive the panel. pages_ is
// made by its initialiser in the header before this body runs, so addMainPage can already add to
// it.
SettingsPanel::SettingsPanel(Engine& engine, Services& services, SheetRef sheet,
                             const WorldList& worlds)
    : SlidingPanel(engine, {.dimOpacity = DimLayer::usualOpacity}),
      services_(services),
      sheet_(std::move(sheet)),
      worlds_(worlds) {
  addMainPage();
  // The delay lets the dim layer finish its fade before the panel moves.
  slideIn(0, {}, {.time = slideTime, .easing = ease::outQuad, .delay = DimLayer::fadeTime});
}

// The way back from a sub-page does not count: goBack empties settingsSubPage_ before that slide
// begins.
bool SettingsPanel::inTransition() const {
  return sliding() || (settingsSubPage_ && !pages_.isEnabled);
}

void SettingsPanel::goBack() {
  if (!settingsSubPage_) return closeSettings();
  // The handle is emptied at once, but the page itself is removed only after the slide, so that it
  // stays in view while it leaves.
  slidePages(0, [page = std::exchange(settingsSubPage_, {})]() mutable { page.remove(); });
}

void SettingsPanel::closeSettings() {
  // Ends what still runs in the scope of the credits before the panel leaves. The handle is empty
  // if the info page was never opened.
  if (credits_) credits_->scope().clear();
  slideOut({}, {slideTime, ease::inQuad});
}

// x is the distance from the middle of the screen. Taking off half the height centres the page
// vertically, as its origin is its top edge and the back hangs down from there.
Group& SettingsPanel::addPage(float x, Size size, std::string_view header) {
  auto& page = pages_.addAt<Group>(engine().screen().centre() + Vec2{x, -size.height / 2});
  page.add<Image>("images/general/panel_back_large.png", size).anchor.y = 0;
  page.addAt<FrameImage>({0, headerY}, sheet_, header);

  auto& close = page.addAt<Button>(closePlace, Release::Anywhere, sheet_, "btn_close0001");
  close.id = "close";
  // On a sub-page too this closes the whole panel; only goBack returns to the main page.
  close.onRelease = [this] {
    services_.audio.playSound("btnClose");
    closeSettings();
  };
  return page;
}

void SettingsPanel::addMainPage() {
  Group& page = addPage(0, mainPageSize, "header_settings");
  addVolumeBox(page);
  addButton(page, 0, "rate", "rate_us_text", [this] { services_.rating.rateNow(); });
  addButton(page, 1, "info", "info_text", [this] { openInfo(); });
  // The monster icon is added to the face that addButton returns, so it does not fade with the
  // button's back.
  addButton(page, 2, "unlock", "unlock", [this] {
    openGallery();
  }).addAt<FrameImage>({-76, -3}, sheet_, "4", Size{42, 42});
  addButton(page, 3, "games", "games", [this] {
    services_.device.sheets.openAddress(services_.settings.publisherPage.on(services_.platform));
  });
}

void SettingsPanel::addVolumeBox(Group& page) {
  Group& box = addBox(page, "Volume");
  addVolumeRow(box, 4, services_.audio, sheet_, VolumeKind::Music, sliderFillHeight);
  addVolumeRow(box, 34, services_.audio, sheet_, VolumeKind::Sound, sliderFillHeight);
}

Group& SettingsPanel::addButton(Group& page, int row, const char* id, std::string_view label,
                                Action action) {
  const float y = firstButtonY + static_cast<float>(row) * buttonSpacing;
  auto& button = page.addAt<Button>({0, y}, Release::Anywhere, PressLook::Fade);
  button.add<FrameImage>(sheet_, "panel_green_small");
  button.id = id;
  button.onRelease = [this, action = std::move(action)] {
    services_.audio.playSound("btnOpen");
    action();
  };
  // Beside the button rather than in it, so that only the back fades under a finger.
  auto& face = page.addAt<Group>({0, y});
  face.add<FrameImage>(sheet_, label);
  return face;
}

Group& SettingsPanel::openSubPage(std::string_view header) {
  const float width = engine().screen().width;
  // Set before the slide starts, so that inTransition counts the arrival. The page sits at +width
  // inside the group, and the group's move to -width brings it to the middle.
  settingsSubPage_ = addPage(width, subPageSize, header);
  slidePages(-width);
  return *settingsSubPage_;
}

// x is where the group ends up, not a step: 0 shows the main page, minus the screen width the
// sub-page.
void SettingsPanel::slidePages(float x, Action onDone) {
  pages_.isEnabled = false;
  scope().tween(pages_, {.x = x}, pageSlideTime, ease::inOutQuad,
                [this, onDone = std::move(onDone)] {
                  pages_.isEnabled = true;
                  if (onDone) onDone();
                });
}

void SettingsPanel::openInfo() {
  Group& page = openSubPage("header_settings");
  addLinks(addBox(page, "Follow Us"));

  // The box spans y 196.5 to 447.5, just below the links' box, which ends at 128 + 63 = 191.
  auto& box = page.addAt<Group>({0, 322});
  box.add<Image>("images/general/panel_green_medium.png", Size{290, 251});
  addTitle(box, -92, "Credits");
  credits_ = box.addAt<Credits>({0, -70});
}

void SettingsPanel::addLinks(Group& box) {
  // Both locals are references, so the [&] lambdas below reach the objects behind services_ and
  // still work after this method has returned. Copies held here would be gone by the time a link
  // is tapped.
  SystemSheets& sheets = services_.device.sheets;
  const StudioLinks& studio = services_.settings.studio;
  // Centres four links: they land at x -93, -31, 31 and 93.
  float x = -1.5f * linkSpacing;
  const auto addLink = [&](const char* id, std::string_view frame, Action follow) {
    auto& link = box.addAt<Button>({x, 20}, Release::Inside, PressLook::Fade);
    link.add<FrameImage>(sheet_, frame);
    link.id = id;
    link.onRelease = [this, follow = std::move(follow)] {
      services_.audio.playSound("btnOpen");
      follow();
    };
    x += linkSpacing;
  };
  addLink("fb", "link_facebook", [&] { sheets.openAddress(studio.facebook); });
  addLink("twit", "link_twitter", [&] { sheets.openAddress(studio.twitter); });
  addLink("wexmoor", "link_wexmoor", [&] { sheets.openAddress(studio.site); });
  addLink("email", "link_email",
          [&] { sheets.showMailSheet({.to = studio.mail, .subject = "Hello Wexmoor Games!"}); });
}

void SettingsPanel::openGallery() {
  Group& page = openSubPage("unlocked");
  int index = 0;
  // The scores are read anew at each opening, so recent wins show up. Index 4, for example, is
  // column 1 of row 1, which puts that monster at (0, 178).
  for (const auto& [frame, met] : monsterGallery(loadAllScores(services_.database), worlds_)) {
    const Vec2 offset{static_cast<float>(index % galleryColumns) * monsterSpacing.x,
                      static_cast<float>(index / galleryColumns) * monsterSpacing.y};
    page.addAt<FrameImage>(firstMonster + offset, sheet_, frame).alpha = met ? 1 : unmetAlpha;
    ++index;
  }
}

}  // namespace zubbly
