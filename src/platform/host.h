// The device the game runs on, as far as the engine itself needs it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zubbly {

class Graphics;

struct DeviceInfo {
  std::string model = "Desktop";
  std::string platformVersion = "14.0";
  bool simulator = false;
  int pixelWidth = 640;
  int pixelHeight = 1136;
};

struct Folders {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::filesystem::path caches;
};

enum class SystemEvent { Start, Suspend, Resume, Exit };

// Where diagnostic lines go.
class Console {
 public:
  virtual ~Console() = default;
  virtual void print(std::string_view line) = 0;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Whole seconds since the epoch.
  virtual std::int64_t now() const = 0;
};

// What the game did that cannot be seen on the screen, kept for the driver and the tests.
class Journal {
 public:
  struct Entry {
    std::string kind;  // "sound", "music", "analytics", "notification", "alert", ...
    std::string name;

    bool operator==(const Entry&) const = default;
  };

  // Nothing is kept until somebody asks for it.
  void startRecording() { recording_ = true; }
  void record(std::string_view kind, std::string_view name) {
    if (recording_) entries_.push_back({std::string(kind), std::string(name)});
  }
  // The entries since the last call.
  std::vector<Entry> take() { return std::exchange(entries_, {}); }

 private:
  bool recording_ = false;
  std::vector<Entry> entries_;
};

struct Host {
  DeviceInfo device;
  Folders folders;
  Console& console;
  WallClock& clock;
  Graphics& graphics;
  Journal& journal;
};

}  // namespace zubbly
