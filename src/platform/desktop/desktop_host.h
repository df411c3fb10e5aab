// The console, the clock and the folders of a Linux desktop.
#pragma once

#include <filesystem>

#include "platform/host.h"

namespace zubbly {

class StandardErrorConsole final : public Console {
 public:
  void print(std::string_view line) override;
};

class SystemClock final : public WallClock {
 public:
  std::int64_t now() const override;
};

// Beside the program: in the build folder, or under the prefix it was installed in.
std::filesystem::path findResources();

// The XDG folders; or `documents`, when given, with the caches inside it. Makes those it can.
Folders desktopFolders(const std::filesystem::path& documents = {});

}  // namespace zubbly
