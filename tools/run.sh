#!/usr/bin/env bash
# Installs what building and running need, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DINTERPOLACE_TESTS=OFF -DINTERPOLACE_BENCHMARKS=OFF >/dev/null
cmake --build build --target interpolace -j"$(nproc)"
exec ./build/app/interpolace
