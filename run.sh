#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release zubbly resources
exec "$root/build/bin/zubbly" "$@"
