#!/usr/bin/env bash
# The package as a user installs it on this machine: apt-get install puts
# interpolace on the PATH with its menu entries, and removing it leaves none
# of its files behind. Needs root; leaves a machine that had the package alone.
# Usage: install_test.sh DEB
set -euo pipefail
deb=$(realpath "$1")
if [ "$(id -u)" -ne 0 ]; then
  echo "install test: skipped (needs root)"
  exit 0
fi
if dpkg-query -W -f='${db:Status-Status}' interpolace 2>/dev/null | grep -q installed; then
  echo "install test: skipped (interpolace is installed on this machine already)"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

apt-get install -y -qq "$deb" >/dev/null
[ "$(command -v interpolace)" = /usr/bin/interpolace ] || fail "interpolace is not on the PATH"
(cd / && interpolace --help | grep -q -- '--lab') || fail "interpolace --help"
(cd /tmp && interpolace --lab --table - --max-count 2 | grep -q '^2,chebyshev,spline,') || fail "the lab's table"
for file in applications/invalid.interpolace.Interpolace.desktop applications/invalid.interpolace.Interpolace.Lab.desktop \
  icons/hicolor/scalable/apps/invalid.interpolace.Interpolace.svg metainfo/invalid.interpolace.Interpolace.metainfo.xml; do
  [ -f "/usr/share/$file" ] || fail "/usr/share/$file is missing"
done

files=$(dpkg -L interpolace | while read -r path; do [ -f "$path" ] && echo "$path"; done)
apt-get purge -y -qq interpolace >/dev/null
dpkg-query -W -f='${db:Status-Status}' interpolace 2>/dev/null | grep -q '^installed' && fail "still installed"
for path in $files; do
  [ -e "$path" ] && fail "$path left behind"
done

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "install test: installed, ran from the PATH, removed without a trace"
