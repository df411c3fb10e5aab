/*
 * Draws the game service's unlock banners and its paged list on the engine's system layer.
 * showBanner() queues titles, and presentBanner() works through the queue, starting the next
 * banner when the last has gone. showList() stores the rows, puts a card on a modal layer, adds
 * the footer and has turnPage() fill page_. The footer's buttons act on the same rows_ and
 * pageIndex_, so the rows must be in place before the footer is built.
 */
#include "platform/sandbox/game_service_screens.h"

#include "engine/alerts.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/timeline.h"

namespace zubbly {
namespace {

constexpr Size cardSize{296, 456};
constexpr Size rowSize{272, 37};
constexpr Size bannerSize{280, 50};
constexpr int rowsPerPage = 8;
constexpr float rowPitch = 40;
// Row centres run from -139 to -139 + 7 * 40 = 141. The last row ends at 159.5, just above the
// page dots at 170, so the row count, pitch and footer must change together.
constexpr float firstRowY = -139;
constexpr float footerTop = 180;
constexpr Millis bannerSlide = 300;
constexpr Millis bannerHold = 2200;

constexpr Colour paleBlue = Colour::rgb(176, 200, 240);
constexpr Colour grey = Colour::rgb(196, 204, 222);
constexpr Colour paper = Colour::rgb(236, 241, 251);
constexpr Colour gold = Colour::rgb(255, 196, 40);
constexpr Colour darkGold = Colour::rgb(214, 132, 16);

void addRounded(Group& group, Vec2 centre, Size size, float radius, Colour colour) {
  group.addAt<Rectangle>(centre, size, colour).cornerRadius = radius;
}

void addDisc(Group& group, Vec2 centre, float radius, Colour colour) {
  // A square whose corner radius is half its side comes out as a circle.
  addRounded(group, centre, {2 * radius, 2 * radius}, radius, colour);
}

SystemText& addLabel(Group& group, Vec2 position, const std::string& text, float size,
                     Colour colour) {
  constexpr float widest = 220;
  return group.addAt<SystemText>(position, group.engine().alerts().font(), text, size, colour,
                                 TextLayout{.fitWidth = widest});
}

// Polygons must be convex, so a star is five kites.
void addStar(Group& group) {
  const std::vector<Vec2> kite{{0, -10}, {2.9f, -4}, {0, 0}, {-2.9f, -4}};
  for (float angle = 0; angle < 360; angle += 72) {
    auto& point = group.add<Polygon>(kite, Colour::white(), Colour::white());
    // Moves the pivot to the kite's lower tip, so that the five kites turn about the star's centre
    // and not each about its own middle.
    point.anchor.y = 1;
    point.rotation = angle;
  }
}

Group& addMedal(Group& group, Vec2 centre, const std::string& mark, bool earned) {
  auto& medal = group.addAt<Group>(centre);
  addDisc(medal, {}, 15, earned ? darkGold : grey);
  // The smaller gold disc leaves a rim of 2 in dark gold; a medal not yet earned stays plain grey.
  if (earned) addDisc(medal, {}, 13, gold);
  if (mark.empty()) {
    addStar(medal);
  } else {
    addLabel(medal, {}, mark, 17, earned ? systemLook::ink : Colour::white());
  }
  return medal;
}

void addRow(Group& page, float y, const ServiceRow& row) {
  constexpr float left = -rowSize.width / 2;
  addRounded(page, {0, y}, rowSize, 10, Colour::white().faded(row.earned ? 1 : 0.55f));
  addMedal(page, {left + 20, y}, row.mark, row.earned);
  addLabel(page, {left + 42, y - 7}, row.title, 14,
           row.earned ? systemLook::ink : systemLook::quietInk)
      .anchor.x = 0;
  addLabel(page, {left + 42, y + 8}, row.detail, 11, systemLook::quietInk).anchor.x = 0;
}

}  // namespace

void GameServiceScreens::showBanner(const std::string& title) {
  banners_.push_back(title);
  // A title stays in the queue while its banner is on show. A size of 1 therefore means that
  // nothing else is running; with more, the running banner's last step starts the next.
  if (banners_.size() == 1) presentBanner();
}

void GameServiceScreens::presentBanner() {
  constexpr float left = -bannerSize.width / 2;
  // The banner waits wholly above the screen and slides down to a centre of 25 + 8 = 33, which
  // leaves a gap of 8 at the top.
  constexpr float hiddenY = -bannerSize.height;
  auto& banner = engine_.systemLayer().addAt<Group>({engine_.screen().centre().x, hiddenY});
  addRounded(banner, {0, 3}, bannerSize, 25, Colour::black().faded(0.25f));
  addRounded(banner, {}, bannerSize, 25, systemLook::ink);
  addMedal(banner, {left + 25, 0}, "", true).setScale(1.25f);
  addLabel(banner, {left + 52, -10}, "Achievement unlocked (local stand-in)", 11, paleBlue)
      .anchor.x = 0;
  addLabel(banner, {left + 52, 7}, banners_.front(), 17, Colour::white()).anchor.x = 0;

  timeline(scope_)
      .tween(banner, {.y = bannerSize.height / 2 + 8}, bannerSlide, ease::outBack)
      .wait(bannerHold)
      .tween(banner, {.y = hiddenY}, bannerSlide, ease::inQuad)
      .remove(banner)
      .call([this] {
        // The title is dropped after its banner has left, which lets showBanner() start afresh
        // once the queue is empty.
        banners_.pop_front();
        if (!banners_.empty()) presentBanner();
      });
}

void GameServiceScreens::showList(const std::string& title, const std::string& summary,
                                  std::vector<ServiceRow> rows) {
  // A list that is still open is replaced, so there is one at a time for rows_ and page_ to belong
  // to.
  list_.remove();
  rows_ = std::move(rows);
  list_ = addModalLayer(engine_.systemLayer());
  // The listener is tied to the list's scope and not to this object's, since it has a purpose only
  // while the list is open.
  engine_.input().onOverlayBackKey.listen(list_->scope(), [this] {
    list_.remove();
    return true;
  });

  auto& card = list_->add<Group>();
  constexpr float top = -cardSize.height / 2;
  addRounded(card, {}, cardSize, 18, systemLook::ink);
  // The paper spans -167 to 223 on a card from -228 to 228: 61 are left above for the two headings
  // and 5 at the other edges.
  addRounded(card, {0, 28}, {cardSize.width - 10, cardSize.height - 66}, 14, paper);
  addLabel(card, {0, top + 21}, title, 23, Colour::white());
  addLabel(card, {0, top + 45}, summary + "  ·  local stand-in", 12, paleBlue);
  addFooter(card);
  page_ = card.add<Group>();
  pageIndex_ = 0;
  turnPage(0);

  popIn(card);
}

void GameServiceScreens::addFooter(Group& card) {
  addSystemButton(card, "Done", {-60, footerTop, 120, systemLook::buttonHeight},
                  [this] { list_.remove(); });
  if (pageCount() < 2) return;
  addSystemButton(card, "Back", {-136, footerTop, 68, systemLook::buttonHeight},
                  [this] { turnPage(-1); });
  addSystemButton(card, "Next", {68, footerTop, 68, systemLook::buttonHeight},
                  [this] { turnPage(1); });
}

void GameServiceScreens::turnPage(int step) {
  const int pages = pageCount();
  // Adding the page count keeps the sum from going negative. With 4 pages, Back from the first
  // gives (0 - 1 + 4) % 4 = 3, and Next from the last gives 8 % 4 = 0.
  pageIndex_ = (pageIndex_ + step + pages) % pages;
  page_->removeChildren();
  const int first = pageIndex_ * rowsPerPage;
  for (int row = 0; row < rowsPerPage && first + row < std::ssize(rows_); ++row) {
    addRow(*page_, firstRowY + rowPitch * static_cast<float>(row), rows_[first + row]);
  }
  for (int dot = 0; pages > 1 && dot < pages; ++dot) {
    // Centres the dots 12 apart: 4 pages give -18, -6, 6 and 18.
    const float x = 6 * static_cast<float>(2 * dot + 1 - pages);
    addDisc(*page_, {x, footerTop - 10}, 3, dot == pageIndex_ ? systemLook::ink : grey);
  }
}

int GameServiceScreens::pageCount() const {
  // Rounds up: 29 rows make 36 / 8 = 4 pages, and 8 rows make one. An empty list still counts as
  // one page, so turnPage() does not divide by zero.
  return std::max(1, (static_cast<int>(rows_.size()) + rowsPerPage - 1) / rowsPerPage);
}

}  // namespace zubbly
