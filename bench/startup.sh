#!/usr/bin/env bash
# Start-up of the program beside an empty Qt main window, both started N times
# (alternately, so drift hits both alike) under the offscreen platform and
# under an Xvfb server of this script's own. Reports median wall time, median
# peak resident memory and how the program compares with the floor.
# Usage: bench/startup.sh [N] [build folder]   (defaults: 21, build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-21}"
build="${2:-$root/build}"
program="$build/bench/vexa_startup"
baseline="$build/bench/vexa_startup_baseline"
for exe in "$program" "$baseline"; do
  [ -x "$exe" ] || { echo "missing $exe: build first (cmake --build build)"; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# One start: appends "milliseconds KiB" to the file named $1.
measure() {
  local out="$1"; shift
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/stderr" || {
    echo "failed: $*"; cat "$work/stderr"; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$work/rss")" >>"$out"
}

# The median of column $2 of file $1.
median() {
  sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

report() {
  local name="$1" p="$work/$1.program" b="$work/$1.baseline"
  local pt bt pm bm
  pt=$(median "$p" 1); bt=$(median "$b" 1); pm=$(median "$p" 2); bm=$(median "$b" 2)
  awk -v n="$name" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" -v runs="$runs" 'BEGIN {
    ratio = pt / bt; extra = (pm - bm) / 1024
    printf "%-9s %3d runs  wall: program %7.1f ms  baseline %7.1f ms  ratio %.2f (goal <= 1.30: %s)\n",
      n, runs, pt / 1000, bt / 1000, ratio, ratio <= 1.3 ? "met" : "MISSED"
    printf "%-9s           peak RSS: program %6.1f MiB  baseline %6.1f MiB  +%.1f MiB (goal <= +15: %s)\n",
      "", pm / 1024, bm / 1024, extra, extra <= 15 ? "met" : "MISSED"
  }'
}

run_platform() {
  local name="$1"
  : >"$work/$name.program"; : >"$work/$name.baseline"
  # One unmeasured start each, so both find the same warm file cache.
  measure "$work/warm" "$program"; measure "$work/warm" "$baseline"
  for ((i = 0; i < runs; i++)); do
    measure "$work/$name.program" "$program"
    measure "$work/$name.baseline" "$baseline"
  done
  report "$name"
}

QT_QPA_PLATFORM=offscreen run_platform offscreen

if ! command -v Xvfb >/dev/null; then
  echo "xcb       skipped: Xvfb is not installed (apt-get install xvfb)"
  exit 0
fi
display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.05
done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb run_platform xcb
