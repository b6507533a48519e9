#!/bin/sh
# Configures and builds one configuration: native (portable code and its tests) or windows
# (the whole program, cross-compiled, in build/windows/pelmo).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-windows}
jobs=$(nproc 2>/dev/null || echo 4)
case "$kind" in
native)  dir="$top/build/native"; extra="" ;;
windows) dir="$top/build/windows"; extra="-DCMAKE_TOOLCHAIN_FILE=$top/cmake/mingw-w64-x86_64.cmake" ;;
*) echo "usage: build.sh native|windows" >&2; exit 2 ;;
esac
echo "build: $kind in $dir"
cmake -S "$top" -B "$dir" -G Ninja $extra >/dev/null
cmake --build "$dir" -j "$jobs"
