#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a screen reader's desktop would have it: on a private Xvfb,
# in a private D-Bus session whose accessibility bus runs and is switched on, so
# that Qt hands its accessibility events on. No screen reader is started.
# Usage: with_accessibility_bus.sh COMMAND [ARGS...]
set -euo pipefail
if [[ "${1:-}" != --inside ]]; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/vp-a11y-XXXXXX")
  xvfb_pid=
  trap '[[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$home"' EXIT
  mkdir -p "$home/data" "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  exec 3>"$home/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [[ -s "$home/display" ]] && break; sleep 0.1; done
  [[ -s "$home/display" ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  status=0
  env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY=":$(head -n1 "$home/display")" QT_QPA_PLATFORM=xcb \
    dbus-run-session -- "$0" --inside "$@" || status=$?
  exit "$status"
fi
shift
# The session bus starts the accessibility bus at the first call to it; both end
# with the session.
switched_on=
for _ in $(seq 50); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
       org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
       >/dev/null 2>&1; then
    switched_on=1
    break
  fi
  sleep 0.1
done
[[ -n $switched_on ]] || { echo "FAIL: the accessibility bus did not start" >&2; exit 1; }
"$@"
