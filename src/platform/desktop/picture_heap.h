// Settings for the C library's allocator, which by itself never returns what pictures have used.
#pragma once

#include <malloc.h>

namespace zubbly {

// All pictures come from one heap, which shrinks only when it is told to: while a scene loads,
// each picture then takes the memory that the one before has left, rather than fresh pages.
inline void keepPicturesInOneHeap() {
  constexpr int largestBlock = 32 << 20;
  constexpr int never = -1;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, largestBlock);
  mallopt(M_TRIM_THRESHOLD, never);
}

// Takes some milliseconds after a scene has gone.
inline void returnFreeMemory() {
  malloc_trim(0);
}

}  // namespace zubbly
