#!/bin/sh
# Builds and runs, by hand, the benchmark program of the cross build under Wine (bench/):
# each mode's calculation on its realistic case and a repaint of each detailing sheet into a
# memory device context, as the user's machine runs them. Not part of the tests or CI.
#   scripts/wine_benchmarks.sh [BENCHMARK OPTIONS...]     e.g. --benchmark_filter=Column
# Google Benchmark comes from Debian's source package (a deb-src entry is added when apt has
# none), cross-built with the project's MinGW toolchain into build/wine-bench/gbench.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build/wine-bench"
gbench="$dir/gbench"
toolchain="$top/cmake/mingw-w64-x86_64.cmake"
jobs=$(nproc 2>/dev/null || echo 4)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

# Google Benchmark's source from Debian, once.
if [ ! -f "$gbench/install/lib/cmake/benchmark/benchmarkConfig.cmake" ]; then
  if [ -z "$(apt-get source --print-uris benchmark 2>/dev/null | grep orig.tar)" ]; then
    list=/etc/apt/sources.list.d/pelmo-deb-src.sources
    if [ ! -f "$list" ]; then
      echo "adding Debian's source packages ($list)"
      printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        $sudo tee "$list" >/dev/null
    fi
    $sudo apt-get update -qq
  fi
  mkdir -p "$gbench/download"
  (cd "$gbench/download" && apt-get source --download-only benchmark >/dev/null)
  orig=$(ls "$gbench"/download/benchmark_*.orig.tar.* | head -n 1)
  rm -rf "$gbench/src"
  mkdir -p "$gbench/src"
  tar -xf "$orig" -C "$gbench/src" --strip-components=1
  cmake -S "$gbench/src" -B "$gbench/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gbench/install" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF -DBUILD_SHARED_LIBS=OFF \
    >"$gbench/configure.log" 2>&1 || { cat "$gbench/configure.log" >&2; exit 1; }
  cmake --build "$gbench/build" -j "$jobs"
  cmake --install "$gbench/build" >/dev/null
fi

# The program, in a Release cross build of its own, against that library.
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DPELMO_WINE_BENCHMARKS=ON -Dbenchmark_DIR="$gbench/install/lib/cmake/benchmark" >/dev/null
cmake --build "$dir" -j "$jobs" --target wine_benchmarks

# Under Wine, in a fresh copy of the program folder, in Russian.
"$top/cmake/wine-env.sh" start "$dir"
status=0
"$top/cmake/wine-env.sh" run "$dir" "$dir/wine-bench/wine_benchmarks.exe" "$@" || status=$?
"$top/cmake/wine-env.sh" stop "$dir"
exit $status
