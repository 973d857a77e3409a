#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private D-Bus session with a fresh, unlocked
# gnome-keyring (Secret Service only), so that tests never touch the user's own
# keyring. Usage: with_keyring.sh COMMAND [ARGS...]
set -euo pipefail
if [[ "${1:-}" != --inside ]]; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/vp-keyring-XXXXXX")
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/data" "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  status=0
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    dbus-run-session -- "$0" --inside "$@" || status=$?
  exit "$status"
fi
shift
echo -n keyring-unlock | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null
# The daemon answers once it has claimed its bus name.
for _ in $(seq 50); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
    break
  fi
  sleep 0.1
done
status=0
"$@" || status=$?
# The daemon ends with the session bus; make sure it does not outlive the run.
pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
      awk '/uint32/ {print $2}') || true
[[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null || true
exit "$status"
