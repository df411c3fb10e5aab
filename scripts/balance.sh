#!/usr/bin/env bash
# balance.sh [SEED]: plays every level 100 times, then writes docs/balance.csv and its plot.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release zubbly-playtest resources
table=$(build/bin/zubbly-playtest --attempts 100 --seed "${1:-1}")
echo "$table" >docs/balance.csv
awk -F, -f scripts/plot-balance.awk docs/balance.csv >docs/balance.svg
