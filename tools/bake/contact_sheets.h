// Labelled overviews of what was baked, for an artist to judge.
#pragma once

#include "bake/job.h"

namespace zubbly::bake {

// Writes pages for each atlas and for each folder of pictures, read back from `resources`.
void writeContactSheets(const std::vector<Job>& jobs, const Path& resources, const Path& folder);

}  // namespace zubbly::bake
