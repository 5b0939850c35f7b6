#!/usr/bin/env bash
# Starts the game in a window; on a machine with no display, runs it offscreen
# for a short demo and says where the screenshot went.
set -euo pipefail
build_dir=${1:-build}
app="$build_dir/closecall"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app"
fi
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/closecall"
mkdir -p "$data_dir"
shot="$data_dir/demo.png"
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running a short demo offscreen instead."
SDL_VIDEODRIVER=offscreen "$app" --demo --frames 600 --fixed-dt 0.0166667 --screenshot "$shot"
echo "Screenshot of the last frame: $shot"
