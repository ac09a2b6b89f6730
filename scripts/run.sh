#!/usr/bin/env bash
# Installs what is missing, builds the program folder (no tests), and starts
# Modeling there with the development CA trusted. Arguments go to Modeling
# (-log, -batch).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DMODELING_TESTS=OFF
program=$root/build/program
export SSL_CERT_DIR="$root/build/signing/trust:${SSL_CERT_DIR:-/etc/ssl/certs}"
cd "$program"
exec ./Modeling "$@"
