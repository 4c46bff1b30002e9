#!/usr/bin/env bash
# run-with-wm.sh WM PROGRAM [ARGS...]
# Runs PROGRAM on an X server of its own (Xvfb, 1280x800) under the window manager WM (metacity,
# matchbox or openbox), with a time limit, and ends both afterwards. The user's display is never touched.
set -euo pipefail
wm=${1:?usage: run-with-wm.sh WM PROGRAM [ARGS...]}
shift
limit=${CIFROLIA_DESKTOP_LIMIT:-240}
tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "run-with-wm: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$tmp/display")"

case "$wm" in
  matchbox) matchbox-window-manager -use_titlebar yes >"$tmp/wm.log" 2>&1 & ;;
  *) "$wm" >"$tmp/wm.log" 2>&1 & ;;
esac
pids+=($!)

# The program waits for the window manager itself; a freeze ends at the limit.
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy CIFROLIA_WM="$wm"
status=0
timeout --kill-after=5 "$limit" "$@" || status=$?
[ "$status" = 124 ] && echo "run-with-wm: $* did not end within $limit s under $wm" >&2
exit "$status"
