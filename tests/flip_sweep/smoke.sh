#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short flip sweep over a small logbook: no flip may crash or hang the sweep,
# or lose the earlier extract (scripts/flip-sweep runs the long one).
#   smoke.sh FLIP_SWEEP MAKE_LOGBOOK
set -euo pipefail
flip_sweep=$1
make_logbook=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_logbook" --out "$work/logbook" --call QZ7AB --qsos 600 --credited 400 >/dev/null
"$flip_sweep" --logbook "$work/logbook/Rovudi Zoridi - QZ7AB.mdb" --work "$work/runs" --jobs 4 \
  --random 400 --bits-per-field 40 --seed "${VP_FLIP_SEED:-7}" --timeout 60
