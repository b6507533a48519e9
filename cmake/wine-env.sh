#!/bin/sh
# The Wine environment of one build folder: its own prefix, a virtual X display and a
# persistent wineserver, so that each test program starts fast.
#   wine-env.sh start BUILD       make the prefix, start Xvfb and the wineserver, lay out
#                                 BUILD/testapp as a fresh copy of the program folder
#   wine-env.sh run BUILD EXE...  run EXE from BUILD/testapp under Wine
#   wine-env.sh stop BUILD        end the wineserver and the display
set -eu
cmd=$1
build=$(cd "$2" && pwd)
shift 2

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ru_RU.UTF-8
state="$build/wine-env"

display_of() { cat "$state/display" 2>/dev/null || echo ""; }

case "$cmd" in
start)
  mkdir -p "$state"
  if [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then :; else
    n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    echo ":$n" >"$state/display"
    i=0
    while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  fi
  export DISPLAY="$(display_of)"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i </dev/null >"$state/wineboot.log" 2>&1 || true
    # Monospaced and symbol faces as on Windows, for what the tests and pictures see.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier' /d 'Liberation Mono' /f >/dev/null 2>&1 || true
  fi
  wineserver -p </dev/null >/dev/null 2>&1 || true
  # Wine draws the windows' frames itself: without a window manager on the virtual display
  # every window waits for one, and closing a sheet takes seconds.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 || true
  # Start Wine's services here, with their output away from the caller's: a service started
  # by a test program would keep the test runner's pipe open after the test has ended.
  wine wineboot </dev/null >>"$state/wineboot.log" 2>&1 || true
  rm -rf "$build/testapp"
  cp -r "$build/pelmo" "$build/testapp"
  if [ -f "$build/app-files.txt" ]; then
    while IFS= read -r f; do [ -n "$f" ] && cp "$f" "$build/testapp/"; done <"$build/app-files.txt"
  fi
  ;;
run)
  export DISPLAY="$(display_of)"
  exe=$1
  shift
  cp "$exe" "$build/testapp/"
  cd "$build/testapp"
  exec wine "./$(basename "$exe")" "$@"
  ;;
stop)
  wineserver -k >/dev/null 2>&1 || true
  if [ -f "$state/xvfb.pid" ]; then kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true; rm -f "$state/xvfb.pid"; fi
  ;;
*)
  echo "usage: wine-env.sh start|run|stop BUILD [EXE ARGS...]" >&2
  exit 2
  ;;
esac
