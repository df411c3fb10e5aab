/*
 * Lays baked images out on labelled pages. Atlases are cut back into frames using their own layout
 * files, so the pages show what a reader of those files would get; pictures are gathered by
 * folder. Both become cards, which writePages places in rows and hands to writePage one page at a
 * time. The outputs must already be in the resource folder, since they are read from there.
 */
#include "bake/contact_sheets.h"

#include <algorithm>
#include <span>

#include "bake/image_file.h"

namespace zubbly::bake {
namespace {

constexpr int shownScale = 2;
constexpr int pageWidth = 1600;
constexpr int pageHeight = 1200;
constexpr int largestPicture = 780;
constexpr int spacing = 6;
constexpr int labelHeight = 16;
constexpr int letterWidth = 7;

struct Card {
  std::string label;
  Bitmap picture;
  int x = 0;
  int y = 0;
};

// A frame that carries on the run before it is labelled by its number alone.
std::vector<Card> frameCards(const Path& stem) {
  const Bitmap sheet = decodeImage(readFile(nameAtScale(stem.string() + ".png", shownScale)));
  const Json atlas = Json::parse(readFile(nameAtScale(stem.string() + ".json", shownScale)));
  std::vector<Card> cards;
  std::string previousRun;
  for (const auto& [name, number] : atlas["frameIndex"].items()) {
    // Frame numbers start at 1, array positions at 0.
    const Json& frame = atlas["sheet"]["frames"][number.get<int>() - 1];
    const Area area{frame["x"], frame["y"], frame["width"], frame["height"]};
    // Puts a trimmed frame back at its offset in its full box. Without source fields the frame's
    // area is the whole box.
    Bitmap box(frame.value("sourceWidth", area.width), frame.value("sourceHeight", area.height));
    box.paste(sheet.cropped(area), frame.value("sourceX", 0), frame.value("sourceY", 0), 0);
    // The name without its final digits: "walk_01" and "walk_02" share the run "walk_", so the
    // second is labelled "2" alone. Names such as "btn1" and "btn2" keep their full labels, as
    // their run does not end in an underscore.
    const std::string run = name.substr(0, name.find_last_not_of("0123456789") + 1);
    const bool carriesOn = run == previousRun && run.ends_with('_');
    cards.push_back({number.dump() + (carriesOn ? "" : " " + name), std::move(box)});
    previousRun = run;
  }
  return cards;
}

Card pictureCard(const Path& file) {
  const Path sharper = nameAtScale(file.string(), shownScale);
  // Falls back on the plain name if there is no file at the shown scale. Halving then repeats
  // until the longer side fits: 1600 becomes 800, still above 780, and then 400.
  Bitmap picture = decodeImage(readFile(std::filesystem::exists(sharper) ? sharper : file));
  while (std::max(picture.width(), picture.height()) > largestPicture) picture = picture.shrunk(2);
  return {file.filename(), std::move(picture)};
}

void writePage(std::span<Card> cards, int height, const Path& file) {
  Bitmap page(pageWidth, height);
  const Canvas owner = page.canvas();
  cairo_t* canvas = owner.get();
  cairo_set_source_rgb(canvas, 0.2, 0.27, 0.32);
  cairo_paint(canvas);
  cairo_select_font_face(canvas, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(canvas, labelHeight - 2);
  for (Card& card : cards) {
    // A lighter panel the size of the picture makes its transparent parts and margins visible.
    cairo_set_source_rgb(canvas, 0.36, 0.48, 0.53);
    cairo_rectangle(canvas, card.x, card.y, card.picture.width(), card.picture.height());
    cairo_fill(canvas);
    // The pattern set here keeps the surface alive, and the card keeps the pixels, until the next
    // source replaces it.
    cairo_set_source_surface(canvas, card.picture.surface().get(), card.x, card.y);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, card.x, card.y - 3);
    cairo_show_text(canvas, card.label.c_str());
  }
  writeFile(file, encodePng(page));
}

// Sets the cards out in rows, over as many pages as they need.
void writePages(std::vector<Card> cards, std::string title, const Path& folder) {
  // Keeps the pages in one flat folder: "ui/icons" gives "ui.icons-1.png".
  std::ranges::replace(title, '/', '.');
  int x = spacing, y = spacing, bottom = 0, pages = 0;
  auto pageStart = cards.begin();
  // Draws the cards from pageStart up to pageEnd, which must have their places by now, and starts
  // afresh. `bottom` is passed as the height, so a page is as tall as its contents.
  const auto finishPage = [&](auto pageEnd) {
    writePage({pageStart, pageEnd}, bottom, folder / fmt::format("{}-{}.png", title, ++pages));
    pageStart = pageEnd;
    x = y = spacing;
    bottom = 0;
  };
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    // The width of a label is estimated from its length, so that long names do not run into the
    // next card.
    const int width = std::max<int>(card->picture.width(), card->label.size() * letterWidth);
    const int height = labelHeight + card->picture.height() + spacing;
    if (x + width > pageWidth) {
      x = spacing;
      // A new row starts below the tallest card so far, not just below the last one.
      y = bottom;
    }
    // A card too tall for a page still gets one, and the second condition avoids an empty page
    // before it.
    if (y + height > pageHeight && card != pageStart) finishPage(card);
    card->x = x;
    card->y = y + labelHeight;
    x += width + spacing;
    bottom = std::max(bottom, y + height);
  }
  if (!cards.empty()) finishPage(cards.end());
}

}  // namespace

void writeContactSheets(const std::vector<Job>& jobs, const Path& resources, const Path& folder) {
  std::map<Path, std::vector<Card>> picturesByFolder;
  for (const Job& job : jobs) {
    const Path name = job.order.name;
    // The prepare function tells the kinds apart; jobs of other kinds, such as copies, get no
    // card.
    if (job.kind.prepare == prepareAtlas) {
      writePages(frameCards(resources / name), name, folder);
    } else if (job.kind.prepare == preparePicture) {
      picturesByFolder[name.parent_path()].push_back(pictureCard(resources / name));
    }
  }
  for (auto& [parent, cards] : picturesByFolder) {
    // "pictures" ends the title, so a folder `ui` yields "ui.pictures-1.png".
    writePages(std::move(cards), parent / "pictures", folder);
  }
}

}  // namespace zubbly::bake
