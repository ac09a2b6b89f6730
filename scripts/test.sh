#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the unit and
# plug-in tests and one short run of each benchmark program, built with
# AddressSanitizer and UndefinedBehaviorSanitizer (the plug-ins they load
# included), then the whole suite (unit, plug-in, benchmark-run and
# end-to-end tests under Xvfb) on the release build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/install-locale.sh" ru_RU.UTF-8
jobs=$(nproc)

sanitized=$root/build-sanitize
cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMODELING_SANITIZE=ON -DMODELING_TESTS=ON >/dev/null
cmake --build "$sanitized" -j "$jobs" --target unit-tests plugin-tests benchmark-runs
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest -L unit -j "$jobs" --output-on-failure)
# Plug-in tests and benchmark programs: use after free (around pmDone too),
# overflows and undefined behaviour. Qt, fontconfig and the X libraries keep
# process-wide caches until exit, so leaks are left to the memory growth
# programs here.
(cd "$sanitized" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest -L 'plugin|benchmark-run' -j "$jobs" --output-on-failure)
unset ASAN_OPTIONS UBSAN_OPTIONS

MODELING_BUILD_DIR=$root/build "$root/scripts/build.sh" -DMODELING_TESTS=ON
cd "$root/build"
ctest -j "$jobs" --output-on-failure
