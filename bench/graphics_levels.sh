#!/usr/bin/env bash
# Frame times of one seeded autopilot ride drawn at each graphics level (Low,
# Medium, High, Ultra), offscreen, unpaced, with the fixed frame step that makes
# every run the same ride. Each level is chosen the way a player chooses it (the
# pause panel's settings, in a short ride before), then the ride is timed RUNS
# times and the median of the runs' p50 and p99 printed.
#
#   bench/graphics_levels.sh [BUILD_DIR]        (make bench-graphics)
#
# Settings by environment: CORES (the CPUs the app may run on, default 3,4),
# LP_NUM_THREADS (the software renderer's threads, default 2), SIZE (1280x720),
# FRAMES (1800: half a minute of ride), RUNS (3), SEED (3), LEVELS (all four),
# RIDE_ARGS (more options of `closecall ride`, e.g. "--time night --location city"),
# OUT (a fresh temporary folder: each run's --stats file and log are left there).
set -euo pipefail

BUILD_DIR=${1:-build}
APP="$BUILD_DIR/closecall"
CORES=${CORES:-3,4}
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
export SDL_VIDEODRIVER=offscreen
SIZE=${SIZE:-1280x720}
FRAMES=${FRAMES:-1800}
RUNS=${RUNS:-3}
SEED=${SEED:-3}
LEVELS=${LEVELS:-Low Medium High Ultra}
OUT=${OUT:-$(mktemp -d -t graphics-levels.XXXXXX)}
read -r -a EXTRA <<<"${RIDE_ARGS:-}"
RIDE=(ride --mode endless --scene map1Day --seed "$SEED" --autopilot --size "$SIZE" --fixed-dt 0.0166667 ${EXTRA[@]+"${EXTRA[@]}"})

[ -x "$APP" ] || { echo "no $APP: build first (make build)" >&2; exit 1; }
mkdir -p "$OUT"

# A short ride whose pause panel's settings choose the level; the store keeps it.
choose_level() {
    local level=$1 data=$2 script="$OUT/choose-$1.txt"
    cat >"$script" <<EOF
0 wait pressable Pause 300
0 press Pause
0 wait pressable Setting 60
0 press Setting
0 wait pressable GraphicsTab 90
0 press GraphicsTab
0 wait pressable Graphic$level 30
0 press Graphic$level
2 expect shown Graphic$level/Check
3 quit
EOF
    taskset -c "$CORES" "$APP" "${RIDE[@]}" --frames 600 --data-dir "$data" --script "$script" >"$OUT/choose-$level.log" 2>&1 ||
        { echo "choosing $level failed (see $OUT/choose-$level.log)" >&2; exit 1; }
}

# One figure of a --stats file's summary line (its last).
figure() { tail -n 1 "$1" | sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p"; }

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Each level's data folder, with the level chosen in it.
for level in $LEVELS; do
    rm -rf "$OUT/$level"
    mkdir -p "$OUT/$level/data"
    choose_level "$level" "$OUT/$level/data"
done

# The levels take turns run after run, so that a machine busier for a while
# weighs on every level alike.
for run in $(seq 1 "$RUNS"); do
    for level in $LEVELS; do
        stats="$OUT/$level/run$run.jsonl"
        taskset -c "$CORES" "$APP" "${RIDE[@]}" --frames "$FRAMES" --unpaced --stats "$stats" \
            --data-dir "$OUT/$level/data" >"$OUT/$level/run$run.log" 2>&1 ||
            { echo "$level run $run failed (see $OUT/$level/run$run.log)" >&2; exit 1; }
    done
done

printf '%-7s %9s %9s   (ms a frame; median of %d runs of %d frames at %s on CPUs %s, %s renderer threads)\n' \
    level p50 p99 "$RUNS" "$FRAMES" "$SIZE" "$CORES" "$LP_NUM_THREADS"
for level in $LEVELS; do
    p50=$(for f in "$OUT/$level"/run*.jsonl; do figure "$f" p50Ms; done | median)
    p99=$(for f in "$OUT/$level"/run*.jsonl; do figure "$f" p99Ms; done | median)
    printf '%-7s %9s %9s\n' "$level" "$p50" "$p99"
done
echo "stats and logs: $OUT"
