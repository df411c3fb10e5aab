// A small synthesizer for what no instrument plays: pops, whooshes, crunches and voices.
#pragma once

#include "bake/recording.h"
#include "bake/sources.h"

namespace zubbly::bake {

// One note of a recipe's layer, `semitones` above its written pitch. Its keys: docs/assets.md.
Recording synthesize(const Json& layer, double semitones);

}  // namespace zubbly::bake
