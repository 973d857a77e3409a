#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole run of the real program as a native Wayland client: a nested weston
# (its X11 back end, inside Xvfb, which gives it a keyboard that xdotool drives)
# with Qt's own window decorations. Wayland windows are invisible to xdotool, so
# the program runs with WAYLAND_DEBUG and the test reads from its protocol log
# which window (by title) it has opened and when it has the keyboard. There is no keyring (no D-Bus
# session), so the password prompt asks. The extract is compared byte for byte.
# Usage: wayland_run.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in weston Xvfb xdotool; do command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"; done
[[ -n $(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit) ]] ||
  fail "Qt's Wayland plugin is missing (qt6-wayland, scripts/install-deps)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vp-wayland-XXXXXX")  # mode 0700: the runtime folder too
FOLDER="$WORK/Ham Logs"
xvfb_pid="" weston_pid="" app=""
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n ${VP_KEEP:-} ]] || rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$FOLDER"

cat >"$WORK/logbook.json" <<'JSON'
{ "tables": [
  { "name": "QSO - Master",
    "columns": [ { "name": "QSO ID", "type": "Long Integer", "required": true },
                 { "name": "Call", "type": "Text", "length": 15 },
                 { "name": "Date", "type": "Date/Time" } ],
    "indexes": [ { "name": "PrimaryKey", "column": "QSO ID", "primary": true } ],
    "rows": [ [7, "KW1ND", "2025-10-04"], [8, "N7WAY", "2026-01-31"] ] },
  { "name": "Book - Varlo - Pemdu",
    "columns": [ { "name": "COUNTY ID", "type": "Long Integer", "required": true },
                 { "name": "QSO ID - 1", "type": "Long Integer" },
                 { "name": "QSO ID - 2", "type": "Long Integer" },
                 { "name": "QSO ID - 3", "type": "Long Integer" },
                 { "name": "QSO ID - 4", "type": "Long Integer" },
                 { "name": "QSO ID - 5", "type": "Long Integer" } ],
    "rows": [ [1500, 7, null, null, null, 8] ] } ] }
JSON
printf 'wl-pass9\n' | "$BUILD/make-logbook" --from "$WORK/logbook.json" \
  --out "$FOLDER/Rovudi Zoridi - QZ7AB.mdb" --password-file -
{
  printf 'CNTY ID,B1 CALL,B1 DATE,B2 CALL,B2 DATE,B3 CALL,B3 DATE,B4 CALL,B4 DATE,B5 CALL,B5 DATE\r\n'
  for county in $(seq 1 3077); do
    if ((county == 1500)); then printf '1500,KW1ND,10/4/2025,,,,,,,N7WAY,1/31/2026\r\n'
    else printf '%s,,,,,,,,,,\r\n' "$county"; fi
  done
} >"$WORK/expected.txt"

exec 3>"$WORK/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x960x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [[ -s "$WORK/display" ]] && break; sleep 0.1; done
[[ -s "$WORK/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")" XDG_RUNTIME_DIR="$WORK"
# No key repeat: on a busy machine a slow client would otherwise repeat a typed
# key whose release it reads late.
printf '[keyboard]\nrepeat-rate=0\n' >"$WORK/weston.ini"
weston --config="$WORK/weston.ini" --backend=x11-backend.so --socket=wayland-vp --width=1260 --height=940 \
  --idle-time=0 --log="$WORK/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [[ -S "$WORK/wayland-vp" ]] && break; sleep 0.1; done
[[ -S "$WORK/wayland-vp" ]] || { cat "$WORK/weston.log" >&2; fail "weston did not start"; }
# X sends the keys to the window under the pointer: weston's.
sleep 1
xdotool mousemove 1250 930

# A window is ready for typing once the compositor has given it the keyboard:
# the first wl_keyboard.enter after the window got its title.
wait_focus() {  # title [seconds]
  local line
  for _ in $(seq $((${2:-30} * 5))); do
    line=$(grep -nF "set_title(\"$1\")" "$WORK/program.log" 2>/dev/null | tail -n1 | cut -d: -f1)
    if [[ -n $line ]] && tail -n +"$line" "$WORK/program.log" | grep -qE 'wl_keyboard@[0-9]+\.enter\('; then
      return 0
    fi
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
(cd "$WORK" && exec env -u DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus" \
  WAYLAND_DISPLAY=wayland-vp QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 LC_ALL=C "$BUILD/varlo-pemdu") \
  >"$WORK/program.log" 2>&1 &
app=$!

wait_focus Open || fail "the file dialog did not open under Wayland"
sleep 0.5
xdotool type --delay 15 "$FOLDER/Rovudi Zoridi - QZ7AB.mdb"
xdotool key Return
# A completion list may take the first Return.
wait_focus 'Database Password' 3 || xdotool key Return
wait_focus 'Database Password' || fail "no password prompt under Wayland"
sleep 0.5
xdotool type --delay 15 'wl-pass9'
xdotool key Return

for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && fail "the window did not close"
status=0
wait "$app" || status=$?
app=""
((status == 0)) || { grep -v '^\[' "$WORK/program.log" >&2; fail "exit status $status"; }
grep -q 'xdg_wm_base' "$WORK/program.log" || fail "the program did not speak Wayland"
cmp "$WORK/expected.txt" "$FOLDER/Varlo Pemdu.txt" || fail "the extract differs from the expected bytes"
echo "the run under Wayland wrote the expected extract"
