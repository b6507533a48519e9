#!/bin/sh
# Sets up what is missing, builds both configurations and runs every test: the native
# tests of the portable code (with sanitizers), then the Win32 tests under Wine.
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
