// Brings a resource folder up to date with the assets.
#pragma once

#include <functional>

#include "bake/files.h"

namespace zubbly::bake {

struct BakeOptions {
  Path assets;
  Path resources;
  Path cache;          // none if empty
  Path contactSheets;  // none if empty
  // If there are any, only jobs whose name holds one of these texts are done.
  std::vector<std::string> only;
  // Told each job's name and seconds as it is made, from any thread.
  std::function<void(const std::string&, double)> onMade = [](const std::string&, double) {};
};

struct BakeReport {
  int made = 0;
  int fetched = 0;  // from the cache
  // A job that fails does not stop the others.
  std::vector<std::string> errors;
};

BakeReport bakeAssets(const BakeOptions& options);

}  // namespace zubbly::bake
