#!/usr/bin/env bash
# Makes the given locale (for example ru_RU.UTF-8) available when missing.
set -euo pipefail
name=${1:?usage: install-locale.sh LOCALE}
normal=$(echo "$name" | sed 's/UTF-8/utf8/')
if locale -a 2>/dev/null | grep -qx "$normal"; then
  exit 0
fi
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
if ! grep -q "^$name UTF-8" /etc/locale.gen 2>/dev/null; then
  echo "$name UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
fi
$sudo locale-gen >/dev/null
