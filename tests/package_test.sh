#!/usr/bin/env bash
# The Debian package as cpack makes it from the build: its files, its declared
# dependencies, the program in it running, and its desktop entries and
# metadata passing their validators.
# Usage: package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/interpolace_*_amd64.deb)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

id=invalid.interpolace.Interpolace
expected=$(printf '%s\n' \
  ./usr/bin/interpolace \
  "./usr/share/applications/$id.desktop" \
  "./usr/share/applications/$id.Lab.desktop" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/metainfo/$id.metainfo.xml" | sort)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$files" = "$expected" ] || fail "files in the package:"$'\n'"$files"$'\n'"expected:"$'\n'"$expected"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6 libc6 fonts-liberation2 fonts-dejavu-core \
  qt6-translations-l10n; do
  case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) fail "Depends lacks $package: $depends" ;;
  esac
done
[ "$(dpkg-deb -f "$deb" Package)" = interpolace ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture"

root="$work/root"
dpkg-deb -x "$deb" "$root"
"$root/usr/bin/interpolace" --help | grep -q -- '--lab' || fail "interpolace --help from the package"
header=$("$root/usr/bin/interpolace" --lab --table - --max-count 2 | head -n 1)
[ "$header" = "n,family,method,max_error,rounding_floor,reading" ] || fail "the lab's table from the package: $header"
grep -qx 'Exec=interpolace' "$root/usr/share/applications/$id.desktop" || fail "the program's entry runs interpolace"
grep -qx 'Exec=interpolace --lab' "$root/usr/share/applications/$id.Lab.desktop" || fail "the lab's entry runs interpolace --lab"
desktop-file-validate "$root/usr/share/applications/"*.desktop || fail "desktop-file-validate"
for entry in "$root/usr/share/applications/"*.desktop; do
  for key in Name Comment; do
    grep -q "^$key=" "$entry" || fail "$(basename "$entry") lacks $key"
    grep -q "^$key\[cs\]=" "$entry" || fail "$(basename "$entry") lacks $key[cs]"
  done
done
# The English texts are inside the program: a C locale is Czech, --lang en English.
message=$("$root/usr/bin/interpolace" --lang en --lab --formula x --nodes '1,2;1,3' --table - --max-count 2 2>&1 >/dev/null || true)
[ "$message" = "Two nodes have the same x (x = 1)" ] || fail "the packaged program in English: $message"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "package: $(basename "$deb") checked"
