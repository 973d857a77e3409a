#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private D-Bus session whose Secret Service never
# answers (silent_secret_service). Usage: with_silent_keyring.sh SERVICE COMMAND...
set -euo pipefail
if [[ "${1:-}" != --inside ]]; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/vp-silent-XXXXXX")
  trap 'rm -rf "$home"' EXIT
  status=0
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$home" \
    dbus-run-session -- "$0" --inside "$@" || status=$?
  exit "$status"
fi
shift
service=$1
shift
coproc SILENT { exec "$service"; }
read -r ready <&"${SILENT[0]}" || true
[[ "$ready" == ready ]] || { echo "the silent Secret Service did not start" >&2; exit 1; }
status=0
"$@" || status=$?
kill "$SILENT_PID" 2>/dev/null || true
exit "$status"
