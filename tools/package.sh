#!/usr/bin/env bash
# Builds the Debian package build-package/interpolace_<version>_amd64.deb from
# a Release build without tests, installing what that needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DINTERPOLACE_TESTS=OFF -DINTERPOLACE_BENCHMARKS=OFF >/dev/null
cmake --build build-package --target interpolace -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/interpolace_*_amd64.deb
