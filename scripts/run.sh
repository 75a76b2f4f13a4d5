#!/usr/bin/env bash
# Builds the program and starts it from its bundle.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Vexa Wizard needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)."
  echo "Start it from a desktop session, or under a virtual one: xvfb-run -a bash scripts/run.sh"
  exit 1
fi
exec "$root/build/VexaWizard.app/Contents/MacOS/VexaWizard" "$@"
