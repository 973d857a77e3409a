#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end, as a user would: start build/varlo-pemdu on a fresh X server with a
# fresh keyring, pick a logbook of known content by typing its path into the file
# dialog, type the password into the prompt, wait for the window to close, and
# compare "Varlo Pemdu.txt" with the bytes expected from that content. A second
# run, in a German locale, takes the password from the keyring, asks nothing and
# writes the dates in German form.
# Usage: pick_logbook_and_extract.sh BUILD_DIR WITH_KEYRING_SCRIPT
set -euo pipefail

if [[ "${1:-}" == --session ]]; then
  # Inside the private D-Bus session with the keyring; DISPLAY, WORK, FOLDER and
  # BUILD come from the outer part.
  fail() { echo "FAIL: $*" >&2; exit 1; }
  wait_window() {  # title; prints the window id
    local id=""
    for _ in $(seq 150); do
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
      [[ -n "$id" ]] && { echo "$id"; return 0; }
      sleep 0.2
    done
    return 1
  }
  wait_exit() {  # pid; sets exit_status (in this shell, which started the program)
    for _ in $(seq 300); do
      if ! kill -0 "$1" 2>/dev/null; then
        exit_status=0
        wait "$1" || exit_status=$?
        return 0
      fi
      sleep 0.2
    done
    kill "$1" 2>/dev/null || true
    return 1
  }
  pick_logbook() {
    local dialog
    dialog=$(wait_window Open) || fail "the file dialog did not open"
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 15 "$FOLDER/Rovudi Zoridi - QZ7AB.mdb"
    xdotool key Return
    sleep 1
    # A completion list may take the first Return.
    if xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; then xdotool key Return; fi
  }
  run_program() {  # run number, "type" when the prompt must be answered, locale
    (cd "$WORK" && exec env LC_ALL="$3" "$BUILD/varlo-pemdu") >"$WORK/run$1.log" 2>&1 &
    local app=$!
    pick_logbook
    if [[ "$2" == type ]]; then
      local prompt
      prompt=$(wait_window 'Database Password') || fail "run $1: no password prompt"
      xdotool windowfocus --sync "$prompt"
      xdotool type --delay 15 'e2epass1'
      xdotool key Return
    fi
    wait_exit "$app" || { cat "$WORK/run$1.log" >&2; fail "run $1: the window did not close"; }
    [[ "$exit_status" == 0 ]] || { cat "$WORK/run$1.log" >&2; fail "run $1: exit status $exit_status"; }
    cmp "$WORK/expected-$3.txt" "$FOLDER/Varlo Pemdu.txt" || fail "run $1 ($3): the extract differs from the expected bytes"
  }
  locale -a | grep -qix 'de_DE.utf8' || fail "the locale de_DE.UTF-8 is missing (scripts/install-deps generates it)"
  run_program 1 type C
  rm "$FOLDER/Varlo Pemdu.txt"
  run_program 2 keyring de_DE.UTF-8
  echo "both runs wrote the expected extract"
  exit 0
fi

BUILD=$1
WITH_KEYRING=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vp-e2e-XXXXXX")
FOLDER="$WORK/Ham Logs"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$FOLDER"

# A logbook of known content: counties 1, 77 and 3077 credited, a contact with a
# time of day, one with a letter of Windows-1252 and one with a letter outside it.
cat >"$WORK/logbook.json" <<'JSON'
{ "tables": [
  { "name": "QSO - Master",
    "columns": [ { "name": "QSO ID", "type": "Long Integer", "required": true },
                 { "name": "Call", "type": "Text", "length": 15 },
                 { "name": "Date", "type": "Date/Time" } ],
    "indexes": [ { "name": "PrimaryKey", "column": "QSO ID", "primary": true } ],
    "rows": [ [101, "K1ABC", "2024-03-07"],
              [102, "W9XYZ/M", "2023-12-31 13:05:09"],
              [103, "DL1\u00c4B", "2001-01-02"],
              [104, "UA1\u0416", "1999-06-30"] ] },
  { "name": "Book - Varlo - Pemdu",
    "columns": [ { "name": "COUNTY ID", "type": "Long Integer", "required": true },
                 { "name": "QSO ID - 1", "type": "Long Integer" },
                 { "name": "QSO ID - 2", "type": "Long Integer" },
                 { "name": "QSO ID - 3", "type": "Long Integer" },
                 { "name": "QSO ID - 4", "type": "Long Integer" },
                 { "name": "QSO ID - 5", "type": "Long Integer" } ],
    "rows": [ [1, 101, null, 102, null, null],
              [77, 103, 104, null, null, null],
              [3077, 101, null, null, null, null] ] } ] }
JSON
printf 'e2epass1\n' | "$BUILD/make-logbook" --from "$WORK/logbook.json" \
  --out "$FOLDER/Rovudi Zoridi - QZ7AB.mdb" --password-file -

expected_extract() {  # the dates of the contacts 101 to 104, in that order
  printf 'CNTY ID,B1 CALL,B1 DATE,B2 CALL,B2 DATE,B3 CALL,B3 DATE,B4 CALL,B4 DATE,B5 CALL,B5 DATE\r\n'
  for county in $(seq 1 3077); do
    case $county in
      1) printf '1,K1ABC,%s,,,W9XYZ/M,%s,,,,\r\n' "$1" "$2" ;;
      77) printf '77,DL1\xc4B,%s,UA1?,%s,,,,,,\r\n' "$3" "$4" ;;
      3077) printf '3077,K1ABC,%s,,,,,,,,\r\n' "$1" ;;
      *) printf '%s,,,,,,,,,,\r\n' "$county" ;;
    esac
  done
}
expected_extract 3/7/2024 '12/31/2023 1:05:09 PM' 1/2/2001 6/30/1999 >"$WORK/expected-C.txt"
expected_extract 07.03.2024 '31.12.2023 13:05:09' 02.01.2001 30.06.1999 >"$WORK/expected-de_DE.UTF-8.txt"

# A fresh X server on a free display.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [[ -s "$WORK/display" ]] && break; sleep 0.1; done
[[ -s "$WORK/display" ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$WORK/display")" WORK FOLDER BUILD
unset QT_QPA_PLATFORM
"$WITH_KEYRING" "$0" --session
