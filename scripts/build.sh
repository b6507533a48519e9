#!/bin/sh
# Configures and builds one configuration: native (portable code and its tests), windows
# (the whole program, cross-compiled, in build/windows/pelmo) or fuzz (the portable code
# instrumented for libFuzzer with clang, and the fuzz targets of fuzz/).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-windows}
jobs=$(nproc 2>/dev/null || echo 4)
case "$kind" in
native)  dir="$top/build/native"; extra="" ;;
windows) dir="$top/build/windows"; extra="-DCMAKE_TOOLCHAIN_FILE=$top/cmake/mingw-w64-x86_64.cmake" ;;
fuzz)    dir="$top/build/fuzz"
         extra="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPELMO_FUZZ=ON -DPELMO_BENCHMARKS=OFF" ;;
*) echo "usage: build.sh native|windows|fuzz" >&2; exit 2 ;;
esac
echo "build: $kind in $dir"
cmake -S "$top" -B "$dir" -G Ninja $extra >/dev/null
cmake --build "$dir" -j "$jobs"
