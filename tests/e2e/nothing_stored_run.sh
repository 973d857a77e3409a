#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with a fresh, empty HOME and no D-Bus session: the
# run picks a logbook in the file dialog, is asked for the password (there is no
# keyring), writes the extract, and leaves HOME as empty as it found it: no
# settings of the file dialog, no D-Bus session or keyring started for it.
# Usage: nothing_stored_run.sh BUILD_DIR
set -euo pipefail
BUILD=$1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vp-home-XXXXXX")
FOLDER="$WORK/logs"
HOME_DIR="$WORK/home"
mkdir -p "$FOLDER" "$HOME_DIR"
xvfb_pid=""
cleanup() {
  # Anything that a run started with this HOME (a D-Bus session, a keyring)
  # goes too; only processes of this test carry it.
  for environ in /proc/[0-9]*/environ; do
    if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "HOME=$HOME_DIR"; then
      pid=${environ#/proc/}; pid=${pid%/environ}
      kill "$pid" 2>/dev/null || true
    fi
  done
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'home1234\n' | "$BUILD/make-logbook" --out "$FOLDER" --call QZ7AB --qsos 200 --credited 100 \
  --password-stdin >/dev/null

exec 3>"$WORK/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [[ -s "$WORK/display" ]] && break; sleep 0.1; done
[[ -s "$WORK/display" ]] || fail "Xvfb did not start"
display=":$(head -n1 "$WORK/display")"

wait_window() {  # title; prints the window id
  local id=""
  for _ in $(seq 150); do
    id=$(DISPLAY=$display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Only what a desktop session always has: no session bus address, no runtime
# folder, no XDG folders of the user's own.
(cd "$FOLDER" && exec env -i PATH="$PATH" HOME="$HOME_DIR" DISPLAY="$display" LC_ALL=C \
  "$BUILD/varlo-pemdu") >"$WORK/run.log" 2>&1 &
app=$!
dialog=$(wait_window Open) || fail "the file dialog did not open"
DISPLAY=$display xdotool windowfocus --sync "$dialog"
DISPLAY=$display xdotool type --delay 15 "$FOLDER/Rovudi Zoridi - QZ7AB.mdb"
DISPLAY=$display xdotool key Return
sleep 1
if DISPLAY=$display xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; then
  DISPLAY=$display xdotool key Return
fi
prompt=$(wait_window 'Database Password') || { cat "$WORK/run.log" >&2; fail "no password prompt"; }
DISPLAY=$display xdotool windowfocus --sync "$prompt"
DISPLAY=$display xdotool type --delay 15 'home1234'
DISPLAY=$display xdotool key Return
for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && { cat "$WORK/run.log" >&2; fail "the window did not close"; }
status=0
wait "$app" || status=$?
[[ "$status" == 0 ]] || { cat "$WORK/run.log" >&2; fail "exit status $status"; }
[[ -s "$FOLDER/Varlo Pemdu.txt" ]] || fail "no extract"
left=$(cd "$HOME_DIR" && find . -mindepth 1)
[[ -z "$left" ]] || fail "the run left files in HOME: $left"
echo "the run wrote its extract and left HOME empty"
