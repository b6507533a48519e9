#!/bin/sh
# Sets up what is missing, builds the program and starts it under Wine in Russian.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" windows
echo "run: starting pelmo.exe under Wine"
cd "$top/build/windows/pelmo"
LC_ALL=ru_RU.UTF-8 WINEDEBUG=-all exec wine ./pelmo.exe "$@"
