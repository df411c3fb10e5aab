// A folder for files that are not to be kept, by default in memory where the system allows.
#pragma once

#include <filesystem>

namespace zubbly {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& preferredPlace);
  ScratchFolder() : ScratchFolder("/dev/shm") {}
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zubbly
