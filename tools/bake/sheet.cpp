#include "bake/sheet.h"

#include <stb_rect_pack.h>

#include "bake/image_file.h"

namespace zubbly::bake {
namespace {

// In 1x pixels: each of two neighbours has one to extrude or bleed into.
constexpr int gap = 2;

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
  for (const bool inColumns : {false, true}) {
    for (const int heuristic :
         {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
      leftOver = std::min(leftOver, tryPacking(heuristic, inColumns));
      if (leftOver == 0) return;
    }
  }
  int needed = 0;
  for (const Slot& slot : slots_) needed += (slot.area.width + gap) * (slot.area.height + gap);
  fail(
      "does not fit {} x {}: {} square pixels are left over; its {} different frames and their "
      "gaps cover {}% of the sheet",
      width_, height_, leftOver, slots_.size(), 100 * needed / (width_ * height_));
}

int Sheet::tryPacking(int heuristic, bool inColumns) {
  const auto turned = [inColumns](int across, int down) {
    return inColumns ? std::pair(down, across) : std::pair(across, down);
  };
  std::vector<stbrp_rect> cells;
  for (const Slot& slot : slots_) {
    const auto [width, height] = turned(slot.area.width + gap, slot.area.height + gap);
    cells.push_back({.w = width, .h = height});
  }
  // The last row and column need no gap after them.
  const auto [width, height] = turned(width_ + gap, height_ + gap);
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, height, nodes.data(), width);
  stbrp_setup_heuristic(&packer, heuristic);
  stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

  int leftOver = 0;
  for (std::size_t slot = 0; slot < cells.size(); ++slot) {
    const stbrp_rect& cell = cells[slot];
    std::tie(slots_[slot].area.x, slots_[slot].area.y) = turned(cell.x, cell.y);
    if (!cell.was_packed) leftOver += cell.w * cell.h;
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
