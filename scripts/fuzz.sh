#!/usr/bin/env bash
# fuzz.sh BUILD_DIR NAME SECONDS: runs one libFuzzer target for SECONDS on a copy of its
# seed corpus (tests/fuzz/corpus/NAME), so the kept seeds stay as they are. Exits non-zero
# on a finding, which is written to BUILD_DIR/findings/NAME.
set -euo pipefail
build=$1 name=$2 seconds=$3
root=$(cd "$(dirname "$0")/.." && pwd)
work="$build/corpus/$name"
findings="$build/findings/$name"
mkdir -p "$work" "$findings"
cp -n "$root/tests/fuzz/corpus/$name/"* "$work/" 2>/dev/null || true
export CLOSECALL_RESOURCE_DIR="$root/resources"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log="$build/fuzz-$name.log"
echo "fuzz $name: ${seconds}s"
# -rss_limit_mb and -max_len keep one input from taking the machine; -timeout flags a hang.
if ! "$build/tests/fuzz/fuzz_$name" "$work" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
  tail -40 "$log"
  echo "fuzz $name: FINDING (see $findings)"
  exit 1
fi
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^stat::new_units_added" "$log" | tr '\n' ' '
echo
grep -E "cov: [0-9]+" "$log" | tail -1
echo "fuzz $name: no finding"
