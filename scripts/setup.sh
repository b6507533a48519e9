#!/bin/sh
# Installs what the build and the tests need, from Debian's packages, when it is missing.
set -eu
# clang and libclang-rt-dev (libFuzzer's runtime of Debian's clang) for the fuzz build.
packages="cmake ninja-build g++ libgtest-dev libgmock-dev googletest libbenchmark-dev python3
  g++-mingw-w64-x86-64 wine wine64 xvfb fonts-liberation python3-ezdxf clang libclang-rt-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
echo "setup: everything needed is installed"
