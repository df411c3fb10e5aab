#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures the preset the first time, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
folder=build
[[ $preset == release ]] || folder=build/$preset

[[ -f $folder/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
