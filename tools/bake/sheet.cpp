#include "bake/sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <random>

#include "bake/image_file.h"

namespace zubbly::bake {
namespace {

// In 1x pixels: each of two neighbours has one to extrude or bleed into.
constexpr int gap = 2;
constexpr int packingAttempts = 8000;
// The gap is kept to the edges of the sheet too, unless the sheet is too tight for that.
constexpr int attemptsWithMargin = 1000;

// Tallest first. Each later round misjudges the heights in its own way, which on a tight sheet
// sooner or later finds an order that fits.
void arrange(std::vector<stbrp_rect>& cells, int round) {
  std::mt19937 random(round);
  const double widthWeight = round % 5 / 4.0;
  const double blur = round % 7 / 20.0;
  std::vector<double> ranks;
  for (const stbrp_rect& cell : cells) {
    ranks.push_back((cell.h + widthWeight * cell.w) * (1 + blur * random() / random.max()));
  }
  std::ranges::stable_sort(cells, std::greater(), [&](const stbrp_rect& cell) {
    return std::pair(ranks[cell.id], cell.w);
  });
}

}  // namespace

std::size_t Sheet::add(Bitmap bitmap, bool tiles) {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot].tiles == tiles && slots_[slot].bitmap == bitmap) return slot;
  }
  const Area area{0, 0, bitmap.width() / masterScale, bitmap.height() / masterScale};
  slots_.push_back({std::move(bitmap), tiles, area});
  return slots_.size() - 1;
}

void Sheet::pack() {
  int leftOver = std::numeric_limits<int>::max();
  for (int attempt = 0; attempt < packingAttempts; ++attempt) {
    leftOver = std::min(leftOver, tryPacking(attempt));
    if (leftOver == 0) return;
  }
  int needed = 0;
  for (const Slot& slot : slots_) needed += (slot.area.width + gap) * (slot.area.height + gap);
  fail(
      "does not fit {} x {}: {} square pixels are left over; its {} different frames and their "
      "gaps cover {}% of the sheet",
      width_, height_, leftOver, slots_.size(), 100 * needed / (width_ * height_));
}

int Sheet::tryPacking(int attempt) {
  const bool inColumns = attempt % 4 >= 2;
  const auto turned = [inColumns](int across, int down) {
    return inColumns ? std::pair(down, across) : std::pair(across, down);
  };
  std::vector<stbrp_rect> cells;
  for (const Slot& slot : slots_) {
    const auto [width, height] = turned(slot.area.width + gap, slot.area.height + gap);
    cells.push_back({.id = static_cast<int>(cells.size()), .w = width, .h = height});
  }
  const int margin = attempt < attemptsWithMargin ? gap : 0;
  // The last row and column need no gap after them.
  const auto [width, height] = turned(width_ + gap - 2 * margin, height_ + gap - 2 * margin);
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, height, nodes.data(), width);
  stbrp_setup_heuristic(&packer, attempt % 2 == 0 ? STBRP_HEURISTIC_Skyline_BL_sortHeight
                                                  : STBRP_HEURISTIC_Skyline_BF_sortHeight);
  arrange(cells, attempt / 4);

  int leftOver = 0;
  for (stbrp_rect& cell : cells) {
    stbrp_pack_rects(&packer, &cell, 1);
    // A cell that found no room is left where it was: its position is a sentinel, not a place.
    if (!cell.was_packed) {
      leftOver += cell.w * cell.h;
      continue;
    }
    Area& area = slots_[cell.id].area;
    std::tie(area.x, area.y) = turned(cell.x + margin, cell.y + margin);
  }
  return leftOver;
}

Outputs Sheet::images(const std::string& name) const {
  Outputs outputs;
  for (const int scale : scales) {
    Bitmap image(width_ * scale, height_ * scale);
    for (const Slot& slot : slots_) {
      image.paste(slot.bitmap.shrunk(masterScale / scale), slot.area.x * scale, slot.area.y * scale,
                  slot.tiles ? scale * gap / 2 : 0);
    }
    outputs[nameAtScale(name, scale)] = encodePng(image);
  }
  return outputs;
}

}  // namespace zubbly::bake
