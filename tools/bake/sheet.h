// Packs bitmaps into one image, for atlases and fonts.
#pragma once

#include "bake/bitmap.h"
#include "bake/job.h"

namespace zubbly::bake {

class Sheet {
 public:
  // The size is in 1x pixels.
  Sheet(int width, int height) : width_(width), height_(height) {}

  // Takes a bitmap at the master scale and gives its slot, which an identical bitmap shares.
  // One that `tiles` has its edge repeated around it, so that filtering does not fade it.
  std::size_t add(Bitmap bitmap, bool tiles);

  // Fails, saying by how much, if the bitmaps do not fit.
  void pack();

  // Where a slot lies once packed, in 1x pixels.
  Area area(std::size_t slot) const { return slots_[slot].area; }

  // The image in every scale.
  Outputs images(const std::string& name) const;

 private:
  struct Slot {
    Bitmap bitmap;
    bool tiles;
    Area area;
  };

  // Gives the area of the slots left over.
  int tryPacking(int attempt);

  int width_;
  int height_;
  std::vector<Slot> slots_;
};

}  // namespace zubbly::bake
