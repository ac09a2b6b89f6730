#!/usr/bin/env bash
# Configures (when the build folder is new or its options differ) and builds.
# Usage: scripts/build.sh [-DNAME=VALUE...]
# The folder is build/ unless MODELING_BUILD_DIR names another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MODELING_BUILD_DIR:-$root/build}
options=(-DCMAKE_BUILD_TYPE=Release "$@")

configured() {
  [[ -f $build/CMakeCache.txt && -f $build/build.ninja ]] || return 1
  local option name value
  for option in "${options[@]}"; do
    name=${option#-D}
    value=${name#*=}
    name=${name%%=*}
    grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
      "$build/CMakeCache.txt" || return 1
  done
}

if ! configured; then
  echo "Configuring $build"
  cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
