// One picture or frame of a recipe: a view of a posed drawing, ready to be rendered.
#pragma once

#include "bake/bitmap.h"
#include "bake/sources.h"

namespace zubbly::bake {

struct Shot {
  std::string svg;
  double width = 0;  // in content units
  double height = 0;

  // The bitmap covers whole content units, so it is larger than a box of fractional size.
  Bitmap render(int scale) const;
};

// An entry of a recipe as a record, with the gaps filled from the `defaults` of `owner`.
Json withDefaults(const Json& entry, const Json& owner);

Shot composeShot(Sources& sources, const Json& entry, const Path& recipe, double time);

}  // namespace zubbly::bake
