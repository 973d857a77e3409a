#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the translation template and checks what it offers to translators.
# Usage: translation_template_test.sh BUILD_DIR TEMPLATE
set -euo pipefail
build=$1
template=$2
rm -f "$template"
cmake --build "$build" --target translation-template >/dev/null
[[ -s $template ]] || { echo "FAIL: no template at $template" >&2; exit 1; }
status=0
for message in "Counties swept" "Call sign" "Extract file" \
    "No database password was given, so the logbook &quot;%1&quot; was not opened" \
    "Database password of the logbook" "File not found:"; do
  grep -qF "<source>$message" "$template" || { echo "FAIL: the template lacks \"$message\"" >&2; status=1; }
done
# The designed captions and the one designed message stay exactly as they are.
for caption in "Invalid File Name - Try Again" "Varlo Pemdu Main Form" "VARLO PEMDU" "File" "Open" \
    "The Varlo Pemdu file can be found in:" "ver 1.0" "de QX9ZZ" "rlg"; do
  ! grep -qxF "        <source>$caption</source>" "$template" ||
    { echo "FAIL: the designed caption \"$caption\" is offered for translation" >&2; status=1; }
done
exit $status
