#!/usr/bin/env bash
# Runs a command under a private Xvfb server (and openbox with --wm).
# Usage: with-xvfb.sh [--wm] [--size WxH] -- command [args...]
set -euo pipefail
wm=0
size=1280x1024
while [[ $# -gt 0 ]]; do
  case $1 in
    --wm) wm=1; shift ;;
    --size) size=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done

fifo=$(mktemp -u)
mkfifo "$fifo"
exec 3<>"$fifo"
rm -f "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <&3 || { echo "Xvfb did not start" >&2; kill $xvfb 2>/dev/null; exit 1; }
exec 3>&-
export DISPLAY=:$number

pids=($xvfb)
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; }
trap cleanup EXIT

if ((wm)); then
  openbox --sm-disable >/dev/null 2>&1 &
  pids=($! "${pids[@]}")
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

"$@"
