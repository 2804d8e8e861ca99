#!/usr/bin/env bash
# The English translation against the source texts of the code.
#   translations.sh update LUPDATE   brings translations/interpolace_en.ts up to the
#                                    code: new texts come in unfinished, gone ones go
#   translations.sh check LUPDATE    fails, naming them, when the file is not up to the
#                                    code or a text in it has no finished English
# LUPDATE is Qt 6's lupdate (/usr/lib/qt6/bin/lupdate on Debian); the build's
# update_translations target runs the update with it.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: translations.sh update|check LUPDATE" >&2; exit 2; }
action=$1
lupdate=$2
root=$(cd "$(dirname "$0")/.." && pwd)
ts=$root/translations/interpolace_en.ts

# Every folder of the program's code; no line numbers, so that moving code
# changes nothing in the file.
refresh() {
  (cd "$root" && "$lupdate" -silent -I . -locations none -no-obsolete -source-language cs_CZ -target-language en \
    app draw expr figure kit lab labview panel web/core -ts "$1")
}

case "$action" in
  update)
    refresh "$ts"
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$ts" "$work/interpolace_en.ts"
    refresh "$work/interpolace_en.ts"
    failed=0
    if ! diff -u "$ts" "$work/interpolace_en.ts" >"$work/diff"; then
      echo "translations/interpolace_en.ts is not up to the code (cmake --build build --target update_translations):"
      cat "$work/diff"
      failed=1
    fi
    unfinished=$(awk '/<source>/ {source = $0} /type="unfinished"/ {print source}' "$work/interpolace_en.ts")
    if [ -n "$unfinished" ]; then
      echo "texts without a finished English translation:"
      echo "$unfinished"
      failed=1
    fi
    exit "$failed"
    ;;
  *)
    echo "usage: translations.sh update|check LUPDATE" >&2
    exit 2
    ;;
esac
