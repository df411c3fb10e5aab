/*
 * Makes a uniquely named folder in the preferred place, or in the system's temporary one if that
 * fails, and deletes it with its contents on destruction.
 */
#include "platform/sandbox/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace zubbly {

ScratchFolder::ScratchFolder(const std::filesystem::path& preferredPlace) {
  for (const auto& base : {preferredPlace, std::filesystem::temp_directory_path()}) {
    std::string name = base / "zubbly-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (mkdtemp(name.data())) {
      path_ = name;
      return;
    }
  }
  throw std::runtime_error("cannot make a scratch folder");
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  remove_all(path_, ignored);
}

}  // namespace zubbly
