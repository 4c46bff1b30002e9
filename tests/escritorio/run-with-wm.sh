#!/usr/bin/env bash
# run-with-wm.sh [--repeat N] WM PROGRAM [ARGS...]
# Runs PROGRAM on an X server of its own (Xvfb, 1280x800) under the window manager WM (metacity,
# matchbox, openbox, xfwm4 or fluxbox), with a time limit, and ends both afterwards. With --repeat,
# PROGRAM runs N times in a row under the same window manager, each a new start, until one fails.
# PROGRAM gets the window manager's PID in CIFROLIA_WM_PID (a test may stop it to make it late) and
# the start's number in CIFROLIA_ARRANQUE. The user's display is never touched.
set -euo pipefail
repeat=1
if [ "${1:-}" = --repeat ]; then
  repeat=${2:?usage: run-with-wm.sh [--repeat N] WM PROGRAM [ARGS...]}
  shift 2
fi
wm=${1:?usage: run-with-wm.sh [--repeat N] WM PROGRAM [ARGS...]}
shift
limit=${CIFROLIA_DESKTOP_LIMIT:-240}
tmp=$(mktemp -d)
pids=()
# Whether a process the script started is still its own child: a PID that was
# reaped may have gone to another process since.
own() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  set -- $stat
  [ "$2" = "$$" ]
}
cleanup() {
  # SIGKILL, since fluxbox ignores SIGTERM; it ends a stopped one too.
  for pid in "${pids[@]}"; do
    if own "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  done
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
  xfwm4)
    # xfwm4 leaves without a session bus: one of its own, a child of the
    # script like the rest, so that a time-out that ends the script's
    # processes ends it too.
    dbus-daemon --session --nofork --address="unix:path=$tmp/bus.socket" --print-address=4 \
      4>"$tmp/bus" >"$tmp/bus.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do [ -s "$tmp/bus" ] && break; sleep 0.1; done
    [ -s "$tmp/bus" ] || { echo "run-with-wm: the session bus did not start" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/bus")
    xfwm4 --compositor=off >"$tmp/wm.log" 2>&1 &
    ;;
  *) "$wm" >"$tmp/wm.log" 2>&1 & ;;
esac
pids+=($!)
export CIFROLIA_WM_PID=$!

# The program waits for the window manager itself; a freeze ends at the limit.
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy CIFROLIA_WM="$wm"
for run in $(seq 1 "$repeat"); do
  status=0
  export CIFROLIA_ARRANQUE=$run
  timeout --kill-after=5 "$limit" "$@" || status=$?
  [ "$status" = 124 ] && echo "run-with-wm: $* did not end within $limit s under $wm" >&2
  if [ "$status" != 0 ]; then
    [ "$repeat" -gt 1 ] && echo "run-with-wm: start $run of $repeat failed under $wm" >&2
    exit "$status"
  fi
done
[ "$repeat" -gt 1 ] && echo "run-with-wm: $repeat starts passed under $wm"
exit 0
