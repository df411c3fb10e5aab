// Turns an element, and all that it uses from other files, into posed SVG that stands alone.
#pragma once

#include "bake/sources.h"

namespace zubbly::bake {

// Gives the content of an <svg> element. Equal pictures give equal text, whatever else their
// files hold, so the text also tells whether a picture must be drawn again.
std::string flatten(Sources& sources, Element element, const std::vector<Json>& motions,
                    double time);

}  // namespace zubbly::bake
