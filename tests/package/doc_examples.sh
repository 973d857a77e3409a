#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every example of the installed docs (the man pages' EXAMPLES and the
# README's command blocks) as a reader would copy it from the rendered page, in
# one scratch folder that stands in for HOME, against the programs under ROOT.
# make-logbook's page comes first: its example writes the demo logbook that the
# others read. Where an example waits for the password, the demo's is typed.
# An example passes when it exits with 0 and prints something; its text must be
# plain ASCII (a hyphen that groff renders as U+2010 would not run when pasted).
# Usage: doc_examples.sh ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vp-doc-examples-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"

# Prints the page's examples as groff renders them, each block followed by a
# line holding only a form feed. Code blocks are the lines indented deeper
# than the section's text.
man_examples() {
  zcat "$1" | groff -man -Tutf8 -P-cbou 2>/dev/null | awk '
    /^[A-Z]/ { in_examples = ($0 == "EXAMPLES"); next }
    !in_examples { next }
    /^        / { sub(/^              /, ""); print; block = 1; next }
    block { print "\f"; block = 0 }
    END { if (block) print "\f" }'
}
# The same for the README's indented command blocks.
readme_examples() {
  awk '
    /^    / { sub(/^    /, ""); print; block = 1; next }
    block { print "\f"; block = 0 }
    END { if (block) print "\f" }' "$1"
}

run_examples() {  # source name; the blocks on standard input
  local block="" line count=0
  while IFS= read -r line; do
    if [[ $line != $'\f' ]]; then
      block+="$line"$'\n'
      continue
    fi
    count=$((count + 1))
    ! LC_ALL=C grep -q '[^ -~]' <<<"$block" || fail "$1, example $count holds a character that is not ASCII: $block"
    # The installed paths, as a user types them, point into ROOT.
    local command=${block//\/usr\//$root/usr/}
    local status=0
    (cd "$work/home" && printf 'demo2026\n' |
      HOME=$work/home PATH=$root/usr/bin:$PATH bash -euo pipefail -c "$command") >"$work/out" 2>"$work/err" ||
      status=$?
    ((status == 0)) || fail "$1, example $count exited with $status: $block$(cat "$work/err")"
    [[ -s $work/out ]] || fail "$1, example $count printed nothing: $block"
    echo "$1, example $count: ok ($(wc -l <"$work/out") lines)"
    examples=$((examples + 1))
    block=""
  done
}

man=$root/usr/share/man/man1
examples=0
pages=("$man/make-logbook.1.gz")
for page in "$man"/*.1.gz; do [[ $page == "${pages[0]}" ]] || pages+=("$page"); done
for page in "${pages[@]}"; do
  run_examples "$(basename "$page" .gz)" < <(man_examples "$page")
done
run_examples README.md < <(readme_examples "$root/usr/share/doc/varlo-pemdu/README.md")
((examples >= 4)) || fail "only $examples examples found"
echo "the installed docs' $examples examples run on the demo logbook"
