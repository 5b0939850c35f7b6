#!/usr/bin/env bash
# replay.sh TARGET CORPUS [TARGET CORPUS ...]: every kept input through its target.
set -euo pipefail
total=0
while [ $# -ge 2 ]; do
  target=$1 corpus=$2; shift 2
  n=$(find "$corpus" -type f | wc -l)
  "$target" "$corpus"
  total=$((total + n))
done
echo "fuzz corpus: $total inputs replayed"
