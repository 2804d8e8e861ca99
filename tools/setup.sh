#!/usr/bin/env bash
# Installs what building, running and testing need, and nothing when all is there.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libmuparser-dev pkg-config
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool x11-utils imagemagick
  clang libclang-rt-14-dev
)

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
