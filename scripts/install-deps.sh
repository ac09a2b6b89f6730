#!/usr/bin/env bash
# Installs the Debian packages the build (and, with "test", the tests) need.
# Only what is missing is installed, so running it again is cheap.
set -euo pipefail

build_packages=(
  g++ cmake ninja-build pkg-config
  libgtkmm-3.0-dev libgtk-3-dev libglib2.0-dev libx11-dev libxcb1-dev
  qtbase5-dev libqcustomplot-dev
  libssl-dev openssl
  fonts-dejavu-core fonts-liberation
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils xclip imagemagick openbox locales python3 libxtst-dev
)

wanted=("${build_packages[@]}")
[[ "${1:-}" == test ]] && wanted+=("${test_packages[@]}")

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
