#!/bin/sh
# Sets up what is missing, builds the configurations and runs every test: the native tests
# of the portable code (with sanitizers), the Win32 tests under Wine, then every fuzz target
# for a short time (PELMO_FUZZ_SECONDS each, default 20, side by side).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" native
echo "test: native tests"
ctest --test-dir "$top/build/native" --output-on-failure -j "$jobs"
"$top/scripts/build.sh" windows
echo "test: Win32 tests under Wine"
ctest --test-dir "$top/build/windows" --output-on-failure
"$top/scripts/build.sh" fuzz
echo "test: fuzz targets"
"$top/fuzz/run_fuzzers.sh" "$top/build/fuzz" "${PELMO_FUZZ_SECONDS:-20}"
