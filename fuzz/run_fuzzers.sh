#!/bin/sh
# Runs every fuzz target of a fuzz build for a short time, side by side, from its seeds.
#   fuzz/run_fuzzers.sh BUILD_DIR [SECONDS]
# SECONDS per target (default 20); PELMO_FUZZ_JOBS targets at once (default: all of them).
# A target that stops on a fault fails the run; its reproducer is printed, to be run again
# as "BUILD_DIR/fuzz/<target> <reproducer>".
set -eu
if [ "${1:-}" = "--one" ]; then
  # One target: BUILD_DIR SECONDS TARGET. New inputs go into the run's own corpus, beside
  # the seeds; inputs may be up to twice the largest seed (a state file longer than its
  # record among them); the dictionary holds values at the edges of the number types.
  build=$2; seconds=$3; target=$4
  run="$build/fuzz-run"
  seeds="$build/fuzz-seeds/$target"
  corpus="$run/corpus/$target"
  found="$run/findings/$target"
  mkdir -p "$corpus" "$found" "$run/tmp"
  largest=$(wc -c "$seeds"/* | sort -n | tail -2 | head -1 | awk '{print $1}')
  if TMPDIR="$run/tmp" "$build/fuzz/$target" -max_total_time="$seconds" -timeout=120 \
       -max_len=$((2 * largest)) -dict="$build/fuzz-seeds/values.dict" \
       -artifact_prefix="$found/" -print_final_stats=1 \
       "$corpus" "$seeds" >"$run/$target.log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/$target.log")
    echo "fuzz: $target: no fault in $seconds s ($runs inputs)"
  else
    echo "fuzz: $target FOUND A FAULT:"
    grep -E "FUZZ FAULT|runtime error|ERROR: AddressSanitizer|SUMMARY" "$run/$target.log" | head -5
    for f in "$found"/*; do
      [ -e "$f" ] && echo "fuzz: reproducer $f (run: $build/fuzz/$target $f)"
    done
    echo "fuzz: log $run/$target.log"
    exit 1
  fi
  exit 0
fi

build=$(cd "${1:?usage: run_fuzzers.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-20}
targets=$(cat "$build/fuzz-targets.txt")
count=$(echo "$targets" | wc -w)
jobs=${PELMO_FUZZ_JOBS:-$count}
rm -rf "$build/fuzz-run"
mkdir -p "$build/fuzz-run"
echo "fuzz: $count targets, $seconds s each, $jobs at once"
status=0
echo "$targets" | xargs -P "$jobs" -n 1 "$0" --one "$build" "$seconds" | tee "$build/fuzz-run/summary.txt" || status=1
clean=$(grep -c ": no fault in " "$build/fuzz-run/summary.txt" || true)
rm -rf "$build/fuzz-run/tmp"
echo "fuzz: $clean passed, $((count - clean)) failed"
[ "$clean" -eq "$count" ] || status=1
exit $status
