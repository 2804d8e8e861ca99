#!/usr/bin/env bash
# Installs what is missing, and nothing when all is there.
#   setup.sh run      what building and running the program need
#   setup.sh package  that, and what building its Debian package needs
#   setup.sh test     all that, and what the tests, benchmarks and fuzzing need
set -euo pipefail
level=${1:-test}

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libgmp-dev libmpfr-dev libdouble-conversion-dev
  # The animated PNG's chunks carry zlib's checksums.
  zlib1g-dev
  fonts-dejavu-core fonts-liberation2
  # lupdate and lrelease with their CMake functions; Qt's own Czech texts.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
case "$level" in
  run) ;;
  # dpkg-shlibdeps, called by CPack for the package's dependencies, needs file.
  package) packages+=(dpkg-dev file) ;;
  test)
    packages+=(
      dpkg-dev file desktop-file-utils appstream
      libgtest-dev libbenchmark-dev libmuparser-dev pkg-config
      xvfb xauth xdotool x11-utils imagemagick
      clang libclang-rt-14-dev
      # The worked solution's LaTeX: Czech hyphenation and babel, Latin Modern in T1.
      texlive-latex-base texlive-lang-czechslovak lmodern
      python3-mpmath
      # The exercise sheets' answers checked by exact symbolic arithmetic.
      python3-sympy
      # An independent reader of the lab's animated PNG film.
      apngdis
    )
    ;;
  *)
    echo "usage: setup.sh run|package|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
