#!/usr/bin/env bash
# The lab in the browser: the core compiled to WebAssembly, and its page.
#   web.sh          installs what is missing, builds, and serves the page on 127.0.0.1
#   web.sh build    only builds, into build-web/site/ (static files for any web server)
#   web.sh test     builds, and runs the browser edition's tests: the core under node
#                   against the desktop's command line, and the page in headless chromium
#                   (INTERPOLACE_BINARY names a built command line to compare with;
#                   without it, one is built in build-web/native/)
#   web.sh bench    builds, and times the page in headless chromium (a node's drag, the
#                   time to interactive, the compressed size) and the core under node
# GMP and MPFR are built for WebAssembly once, from Debian's source packages, into
# build-web/deps/ (kept across builds; remove that folder to build them again).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-serve}
case "$mode" in serve | build | test | bench) ;; *)
  echo "usage: web.sh [serve|build|test|bench]" >&2
  exit 2
  ;;
esac
out=$root/build-web
deps=$out/deps
# emcc 3.1.6 finds Debian's acorn there.
export NODE_PATH=/usr/share/nodejs
# Each build of emcc writes the same cache: one at a time.
jobs=$(nproc)

# --- what building needs -----------------------------------------------------
# The figure's face, DejaVu Sans, comes from fonts-dejavu-core, made WOFF2 by woff2.
packages=(emscripten nodejs npm cmake ninja-build pkg-config dpkg-dev m4 xz-utils python3 ca-certificates
  fonts-dejavu-core woff2)
case "$mode" in
test)
  # The native command line to compare with, and the browser to drive.
  bash tools/setup.sh run
  packages+=(chromium)
  ;;
bench) packages+=(chromium) ;;
esac
missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
done
# A node from elsewhere (with its own npm) serves as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
  kept=()
  for p in "${missing[@]}"; do [ "$p" = nodejs ] || [ "$p" = npm ] || kept+=("$p"); done
  missing=("${kept[@]+"${kept[@]}"}")
fi
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# --- GMP, MPFR and double-conversion for WebAssembly, from Debian's sources -----
# The same flags as the core: code compiled with and without wasm exceptions
# does not link together.
depflags="-O2 -fwasm-exceptions -msimd128"
prefix=$deps/prefix
stamp=$deps/built-$(echo "$depflags" | tr -c 'a-z0-9\n' '_')
if [ ! -f "$stamp" ]; then
  rm -rf "$deps"
  mkdir -p "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial" "$deps/src"
  # A private apt configuration with Debian's source entries for the mirror
  # the system uses; the system's own configuration is left alone.
  mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)\/*$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1 || true)
  [ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(http[^ ]*\) bookworm .*/\1/p' /etc/apt/sources.list 2>/dev/null | head -n1 || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  echo "deb-src $mirror bookworm main" >"$deps/apt/sources.list"
  apt=(apt-get -q -o Dir::Etc::SourceList="$deps/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$deps/apt/lists" -o Dir::Cache="$deps/apt/cache" -o APT::Sandbox::User=root)
  "${apt[@]}" update >/dev/null
  (cd "$deps/src" && "${apt[@]}" source --download-only gmp mpfr4 double-conversion >/dev/null)
  (cd "$deps/src" && dpkg-source --no-check -x gmp_*.dsc gmp >/dev/null && dpkg-source --no-check -x mpfr4_*.dsc mpfr >/dev/null &&
    dpkg-source --no-check -x double-conversion_*.dsc double-conversion >/dev/null)
  # Debian's GMP tarball leaves out the manual, which the build still lists.
  sed -i 's| doc/Makefile||' "$deps/src/gmp/configure"
  sed -i 's/^\(SUBDIRS = .*\) doc$/\1/' "$deps/src/gmp/Makefile.in"
  started=$SECONDS
  echo "Building GMP for WebAssembly (once; a few minutes)"
  mkdir -p "$deps/gmp-build" "$deps/mpfr-build"
  (cd "$deps/gmp-build" &&
    CFLAGS="$depflags" CXXFLAGS="$depflags" emconfigure ../src/gmp/configure --host=none --disable-assembly \
      --enable-cxx --disable-shared --enable-static --prefix="$prefix" >configure.log 2>&1 &&
    emmake make -j"$jobs" >make.log 2>&1 && emmake make install >install.log 2>&1) ||
    { echo "GMP failed; see $deps/gmp-build/*.log" >&2; exit 1; }
  echo "Building MPFR for WebAssembly (once)"
  (cd "$deps/mpfr-build" &&
    CFLAGS="$depflags" emconfigure ../src/mpfr/configure --host=none --disable-shared --enable-static \
      --with-gmp="$prefix" --prefix="$prefix" >configure.log 2>&1 &&
    emmake make -j"$jobs" >make.log 2>&1 && emmake make install >install.log 2>&1) ||
    { echo "MPFR failed; see $deps/mpfr-build/*.log" >&2; exit 1; }
  echo "Building double-conversion for WebAssembly (once)"
  (emcmake cmake -S "$deps/src/double-conversion" -B "$deps/double-conversion-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$depflags" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >"$deps/double-conversion.log" 2>&1 &&
    cmake --build "$deps/double-conversion-build" --target install >>"$deps/double-conversion.log" 2>&1) ||
    { echo "double-conversion failed; see $deps/double-conversion.log" >&2; exit 1; }
  touch "$stamp"
  echo "GMP, MPFR and double-conversion built in $((SECONDS - started)) s"
fi

# --- the core ------------------------------------------------------------------
emcmake cmake -S . -B "$out/core" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINTERPOLACE_TESTS=OFF \
  -DINTERPOLACE_BENCHMARKS=OFF -DINTERPOLACE_WASM_PREFIX="$prefix" >"$out/core-configure.log" 2>&1 ||
  { cat "$out/core-configure.log" >&2; exit 1; }
cmake --build "$out/core" --target interpolace_core -j"$jobs"

# --- the figure's face -----------------------------------------------------------
font=$out/font
ttf=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
if [ ! "$font/DejaVuSans.woff2" -nt "$ttf" ]; then
  mkdir -p "$font"
  cp "$ttf" "$font/DejaVuSans.ttf"
  woff2_compress "$font/DejaVuSans.ttf" >/dev/null
  cp /usr/share/doc/fonts-dejavu-core/copyright "$font/LICENSE"
fi

# --- the page ------------------------------------------------------------------
(cd web && { [ -d node_modules ] && [ node_modules/.package-lock.json -nt package-lock.json ] ||
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error; })
node web/build.mjs "$out/core" "$out/site" "$font/DejaVuSans.woff2"

case "$mode" in
build)
  echo "The site: $out/site"
  ;;
serve)
  port=${PORT:-8029}
  echo "The lab in the browser: http://127.0.0.1:$port/  (Ctrl+C stops it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/site"
  ;;
test)
  # The desktop's command line to compare with: the one given, or a build of its own.
  native=${INTERPOLACE_BINARY:-}
  if [ -z "$native" ]; then
    cmake -S . -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINTERPOLACE_TESTS=OFF \
      -DINTERPOLACE_BENCHMARKS=OFF >/dev/null
    cmake --build "$out/native" --target interpolace -j"$jobs"
    native=$out/native/app/interpolace
  fi
  [ -x "$native" ] || { echo "no command line to compare with at $native" >&2; exit 1; }
  INTERPOLACE_BINARY=$native INTERPOLACE_CORE=$out/core/web/interpolace_core.mjs \
    INTERPOLACE_SITE=$out/site node --test web/tests/*.test.mjs
  ;;
bench)
  INTERPOLACE_SITE=$out/site node web/bench/page-bench.mjs
  # The same work as the native ./build/bench/core_bench, in WebAssembly under node.
  cmake --build "$out/core" --target core_bench -j"$jobs"
  node --no-experimental-fetch "$out/core/web/core_bench.js"
  ;;
esac
