#!/usr/bin/env bash
# Starts the game in a window: the start-up screen, then the garage. On a
# machine with no display, says so and plays offscreen instead (a real OpenGL
# context through EGL and Mesa's software renderer, no X server): the start-up,
# the garage, a career ride started from the home screen by a script and ridden
# by the autopilot, then names the screenshots it wrote.
set -euo pipefail
build_dir=${1:-build}
app="$build_dir/closecall"
if [ ! -x "$app" ]; then
  echo "play: $app is not built (run 'make build' first)" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app"
fi

# The game's data folder, as the game chooses it.
if [[ "${XDG_DATA_HOME:-}" == /* ]]; then
  data_dir="$XDG_DATA_HOME/closecall"
else
  data_dir="$HOME/.local/share/closecall"
fi
mkdir -p "$data_dir"
garage_shot="$data_dir/demo-garage.png"
ride_shot="$data_dir/demo-ride.png"
log="$data_dir/demo-run.log"
script="$data_dir/demo-script.txt"
# The demo plays on a fresh store of its own, so the player's progress is not touched.
store="$data_dir/demo-store"
rm -rf "$store"
ride_frames=1500
frames=$((560 + ride_frames))

# Frame numbers at 60 frames per second: the garage is up after about 5 s of start-up.
cat >"$script" <<SCRIPT
360 expect scene MainGarage
360 expect shown HomeScreen
361 screenshot $garage_shot
370 press PlayButton
420 expect shown GameModeScreen
420 press ModeCareer
560 expect shown GameManager
SCRIPT

echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are unset)."
echo "play: playing offscreen at 1280x720 instead: the start-up, the garage, then a career ride"
echo "play: started from the home screen and ridden by the autopilot for $ride_frames frames ($((ride_frames / 60)) s of game time)."
start=$(date +%s.%N)
status=0
SDL_VIDEODRIVER=offscreen "$app" --autopilot --frames "$frames" --fixed-dt 0.0166667 --seed 1 \
  --data-dir "$store" --script "$script" --screenshot "$ride_shot" >"$log" 2>&1 || status=$?
end=$(date +%s.%N)
grep -E "^(closecall|screenshot|script|error)" "$log" | sed 's/^/  /' || true
if [ "$status" -ne 0 ]; then
  echo "play: the game stopped with exit code $status; its log: $log" >&2
  exit "$status"
fi
echo "play: done in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s; full log: $log"
echo "play: screenshot of the garage: $garage_shot"
echo "play: screenshot of the ride's last frame: $ride_shot"
