#!/usr/bin/env bash
# Starts the game in a window: an endless ride until the garage lands. On a
# machine with no display, says so and lets the autopilot ride offscreen instead
# (a real OpenGL context through EGL and Mesa's software renderer, no X
# server), then names the screenshot it wrote.
set -euo pipefail
build_dir=${1:-build}
app="$build_dir/closecall"
if [ ! -x "$app" ]; then
  echo "play: $app is not built (run 'make build' first)" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" ride --mode endless
fi

# The game's data folder, as the game chooses it.
if [[ "${XDG_DATA_HOME:-}" == /* ]]; then
  data_dir="$XDG_DATA_HOME/closecall"
else
  data_dir="$HOME/.local/share/closecall"
fi
mkdir -p "$data_dir"
shot="$data_dir/demo.png"
log="$data_dir/demo-run.log"
frames=1500

echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are unset)."
echo "play: the autopilot rides an endless ride offscreen instead: $frames frames (25 s of game time) at 1280x720."
start=$(date +%s.%N)
status=0
# The demo rides on a store of its own, so the player's progress is not touched.
SDL_VIDEODRIVER=offscreen "$app" ride --mode endless --autopilot --frames "$frames" --fixed-dt 0.0166667 --seed 1 \
  --data-dir "$data_dir/demo-ride" --screenshot "$shot" >"$log" 2>&1 || status=$?
end=$(date +%s.%N)
grep -E "^(closecall|screenshot|demo|error)" "$log" | sed 's/^/  /' || true
if [ "$status" -ne 0 ]; then
  echo "play: the game stopped with exit code $status; its log: $log" >&2
  exit "$status"
fi
echo "play: done in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s; full log: $log"
echo "play: screenshot of the last frame: $shot"
