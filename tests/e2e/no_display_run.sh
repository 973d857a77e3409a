#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where no window can be shown ends with one line on
# standard error and the status 1: no abort, no core. With no display named at
# all the line says just that; with a display that is not there it adds Qt's
# reason.
# Usage: no_display_run.sh BUILD_DIR
set -euo pipefail
program=$(cd "$1" && pwd)/varlo-pemdu
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vp-no-display-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Each case: the environment's changes | what standard error must be (a glob).
cases=(
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|varlo-pemdu: no display to show the window on"
  "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:87|varlo-pemdu: no display to show the window on (*display :87*)"
  "-u DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=none-0|varlo-pemdu: no display to show the window on (*)"
)
for case in "${cases[@]}"; do
  changes=${case%%|*}
  expected=${case#*|}
  status=0
  # shellcheck disable=SC2086  # the changes are words for env
  (cd "$work" && ulimit -c 0 && exec env $changes "$program") >"$work/out" 2>"$work/err" || status=$?
  [[ $status == 1 ]] || fail "env $changes: status $status, not 1 ($(cat "$work/err"))"
  # shellcheck disable=SC2053  # the expected text is a pattern
  [[ $(cat "$work/err") == $expected ]] || fail "env $changes: standard error was '$(cat "$work/err")'"
  [[ ! -s $work/out ]] || fail "env $changes: wrote to standard output"
done
echo "no display: ${#cases[@]} cases end with the message and status 1"
