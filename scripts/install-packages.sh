#!/usr/bin/env bash
# Installs those packages of packages.txt that are missing; with --test, the tests' packages too.
set -euo pipefail

filter='/^\[test\]/,$d'
[[ ${1:-} == --test ]] && filter='/^\[test\]/d'

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
missing=()
for package in $(sed -e 's/#.*//' -e "$filter" "$(dirname "$0")/packages.txt"); do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
asRoot=()
((EUID == 0)) || asRoot=(sudo)
"${asRoot[@]}" apt-get update
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install --yes --no-install-recommends "${missing[@]}"
