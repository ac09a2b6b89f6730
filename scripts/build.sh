#!/usr/bin/env bash
# Builds the program folder: build/program/{Modeling,Modeling.cfg,Plugins/}.
# Usage: scripts/build.sh [extra CMake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MODELING_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
