#!/usr/bin/env bash
# soak.sh BUILD_DIR SECONDS: rides the windowed app offscreen on the autopilot for SECONDS,
# endless rides chained through the restart path (the pause panel's RESTART, every
# RESTART_EVERY seconds of frames, and the autopilot's own restart of a run that is over),
# and reports frames, crashes and resident memory every minute. A crashed app is counted and started again; the soak fails if any crashed or if
# resident memory at the end is more than 20 % above the first minute's.
set -uo pipefail
# Read whole before it runs: bash reads a script as it goes, and an edit during an hour
# of soak would otherwise be run from the middle of a line.
main() {
local build=$1 seconds=${2:-3600}
restartEvery=${RESTART_EVERY:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/closecall-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The script by frames (the app paces at 60 frames a second): pause, then RESTART on the
# panel (its centre at 1280x720), and again, until well past the end.
frames=$((seconds * 60 + 3600))
step=$((restartEvery * 60))
for ((f = 600; f < frames; f += step)); do
  echo "$f tap Escape"
  echo "$((f + 40)) click 640 380"
done >"$work/restart.txt"

crashes=0 restarts=0 firstRss=0 lastRss=0
start=$(date +%s)
launch() {
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$root/$build/closecall" ride --mode endless --autopilot \
    --size 1280x720 --script "$work/restart.txt" --data-dir "$work/data" >>"$work/app.log" 2>&1 &
  pid=$!
}
launch
echo "soak: ${seconds}s, a restart every ${restartEvery}s, pid $pid"
minute=0
while :; do
  sleep 60 &
  wait $!
  now=$(date +%s)
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; code=$?
    crashes=$((crashes + 1))
    echo "soak: the app ended with code $code; log tail:"; tail -5 "$work/app.log"
    launch
  fi
  minute=$((minute + 1))
  rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null || echo 0)
  [ "$firstRss" -eq 0 ] && firstRss=$rss
  lastRss=$rss
  framesNow=$(grep -o 'closecall: [0-9]* frames after' "$work/app.log" | tail -1 | grep -o '[0-9]*' | head -1)
  restarts=$(grep -c "GamePause: the ride restarts" "$work/app.log")
  printf 'soak: minute %d: %s frames, %d crashes, %d restarts, resident %d MiB\n' \
    "$minute" "${framesNow:-0}" "$crashes" "$restarts" $((rss / 1024))
  [ $((now - start)) -ge "$seconds" ] && break
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"; code=$?
[ "$code" -ne 0 ] && crashes=$((crashes + 1)) && echo "soak: the app ended with code $code" && tail -5 "$work/app.log"
grep -E "closecall: [0-9]+ frames, " "$work/app.log" | tail -1
echo "soak: done: $crashes crashes; resident memory $((firstRss / 1024)) MiB after the first minute, $((lastRss / 1024)) MiB at the end"
cp "$work/app.log" "$root/$build/soak.log"
[ "$crashes" -eq 0 ] && [ "$lastRss" -le $((firstRss * 12 / 10)) ]
}
main "$@"
exit
