#!/usr/bin/env bash
# Builds La Cifrolia and runs its tests without a display, then the desktop tests, each on an X
# server of its own with a window manager (Xvfb with metacity, matchbox, openbox, xfwm4 and fluxbox).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/build"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc)" -LE escritorio "$@"
ctest --output-on-failure -j 5 -L escritorio "$@"
