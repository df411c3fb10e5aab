#include "platform/sandbox/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace zubbly {

ScratchFolder::ScratchFolder() {
  for (const auto& base :
       {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
    std::string name = base / "zubbly-XXXXXX";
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
