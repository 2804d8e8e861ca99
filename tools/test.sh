#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite: once
# in a Release build (with the Debian package built, checked, installed and
# removed again), once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzzers, then the browser edition (its core under node against the
# command line, its page in headless chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage() { echo "== $1 done after $((SECONDS - started)) s"; }
bash tools/setup.sh test
jobs="$(nproc)"
stage "setup"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DINTERPOLACE_TESTS=ON -DINTERPOLACE_BENCHMARKS=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
bash tests/install_test.sh build/tests/package/interpolace_*_amd64.deb
stage "Release build, tests and package"

# The sanitizers find their faults as well at -O1 with line tables only, and the
# tree then builds in half the time.

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DINTERPOLACE_SANITIZE=ON -DINTERPOLACE_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs" -LE "end-to-end|package")
stage "sanitizer build and tests"

# Fuzzing: each target for a bounded time from the seed corpus; any crash,
# sanitizer report, leak of time (a slow input) or memory fails the run.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DINTERPOLACE_FUZZ=ON -DINTERPOLACE_TESTS=OFF -DINTERPOLACE_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_formula fuzz_construction fuzz_lab fuzz_solution fuzz_taylor
seconds="${FUZZ_SECONDS:-60}"
fuzz() {
  local target=$1 corpus="build-fuzz/corpus-$1" log="build-fuzz/fuzz-$1.log"
  mkdir -p "$corpus"
  if ! QT_QPA_PLATFORM=offscreen "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" \
    "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target found a failing input (saved under build-fuzz/)"
    return 1
  fi
  echo "fuzz_$target: $(grep -E '^Done' "$log")"
}
# One fuzzer per core at a time: each keeps its whole time on a core of its own.
targets=(formula construction lab solution taylor)
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
  pids=()
  for target in "${targets[@]:i:jobs}"; do
    fuzz "$target" &
    pids+=($!)
  done
  # Both to their end before failing: one left running loses its report.
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
done
echo "fuzzing: no findings"
stage "fuzzing"

# The browser edition: built in build-web/ (GMP and MPFR for it only once).
# It compares with the command line just built.
INTERPOLACE_BINARY=$PWD/build/app/interpolace bash tools/web.sh test
stage "browser edition"
