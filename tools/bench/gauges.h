// How the bare loop and the game read their own time and memory, and hand the figures over.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

namespace zubbly {

// Every process reads the same clock.
inline double wallMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

// Of all threads: the renderer's, the mixer's and the decoders' too.
inline double processorMs() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double residentMiB() {
  double mapped = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * getpagesize() / (1 << 20);
}

inline double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

inline void report(const char* name, double figure) {
  std::printf("%s %f\n", name, figure);
  std::fflush(stdout);
}

class Stopwatch {
 public:
  double wall() const { return wallMs() - wallStart_; }
  double processor() const { return processorMs() - processorStart_; }
  double percentOfACore() const { return 100 * processor() / wall(); }

 private:
  double wallStart_ = wallMs();
  double processorStart_ = processorMs();
};

// The cost of many frames, reported as that of the middle one.
class FrameCosts {
 public:
  bool enough() const { return wall_.size() >= 600; }

  void add(const Stopwatch& frame) {
    wall_.push_back(frame.wall());
    processor_.push_back(frame.processor());
  }
  void reportMedians() const {
    report("frame", median(wall_));
    report("frameProcessor", median(processor_));
  }

 private:
  std::vector<double> wall_;
  std::vector<double> processor_;
};

}  // namespace zubbly
