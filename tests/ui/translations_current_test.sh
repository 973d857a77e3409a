#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped translations hold every message of the sources, each translated,
# and nothing else: lupdate over the sources changes none of them.
# Usage: translations_current_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vp-ts-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$source"/translations/*.ts "$work"/
"$lupdate" -silent -no-obsolete -locations none "$source/src/ui" "$source/src/extract" "$source/src/logbook" \
  -ts "$work"/*.ts
status=0
for ts in "$source"/translations/*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "FAIL: $name is not up to date with the sources (cmake --build build --target update-translations):" >&2
    diff "$ts" "$work/$name" | head -20 >&2 || true
    status=1
  fi
  if grep -q 'type="unfinished"' "$ts"; then
    echo "FAIL: $name leaves messages untranslated:" >&2
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' | head -10 >&2
    status=1
  fi
done
exit $status
