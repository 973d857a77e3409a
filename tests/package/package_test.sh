#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package with scripts/package (its own build tree under WORK_DIR, so
# a second run only rebuilds what changed), checks its control fields and file
# list, runs desktop-file-validate, appstreamcli and lintian on it, unpacks it
# with dpkg-deb -x into a temporary root, checks its programs' sections, runs the
# installed docs' examples, asks the unpacked logbook-query for its version and
# drives the unpacked program through whole runs under Xvfb, as the end-to-end
# test does with the build tree's.
# Usage: package_test.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1
work_dir=$2
version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(VP_PACKAGE_BUILD_DIR="$work_dir/build" VP_PACKAGE_OUT="$work_dir/out" VP_JOBS=4 \
  "$source_dir/scripts/package" | tail -n1)
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "varlo-pemdu_${version}_${arch}.deb" ]] || fail "unexpected package name $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == varlo-pemdu && $(field Version) == "$version" ]] || fail "name or version field"
[[ $(field Section) == hamradio ]] || fail "section is '$(field Section)'"
# The dependencies come from the binaries; the fonts of the window's faces and
# the Wayland plugin are recommended.
for library in libqt6widgets6 libqt6keychain1 libc6; do
  [[ $(field Depends) == *"$library "* ]] || fail "Depends lacks $library: $(field Depends)"
done
for recommended in fonts-liberation2 fonts-urw-base35 qt6-wayland; do
  [[ $(field Recommends) == *"$recommended"* ]] || fail "Recommends lacks $recommended: $(field Recommends)"
done
[[ $(field Description) == *"county hunter"* ]] || fail "the description names no county hunter"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/varlo-pemdu ./usr/bin/logbook-query ./usr/libexec/varlo-pemdu/make-logbook
  ./usr/share/applications/org.varlopemdu.VarloPemdu.desktop
  ./usr/share/metainfo/org.varlopemdu.VarloPemdu.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/varlo-pemdu.svg
  ./usr/share/doc/varlo-pemdu/copyright ./usr/share/doc/varlo-pemdu/README.md
  ./usr/share/doc/varlo-pemdu/changelog.gz ./usr/share/lintian/overrides/varlo-pemdu
)
for size in 48 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/varlo-pemdu.png"); done
for page in "$source_dir"/docs/man/*.1; do expected+=("./usr/share/man/man1/$(basename "$page").gz"); done
for path in "${expected[@]}"; do grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"; done
! grep -E '/(include|lib)/|\.a$|_test|gtest|bench' <<<"$listing" || fail "the package holds build or test files"
# make-logbook's generic name stays off the command path.
! grep -qx './usr/bin/make-logbook' <<<"$listing" || fail "make-logbook is in /usr/bin"

root=$(mktemp -d "${TMPDIR:-/tmp}/vp-package-XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
metainfo=$(cat "$root"/usr/share/metainfo/*.metainfo.xml)
for element in '<metadata_license>CC0-1.0<' '<project_license>GPL-3.0-or-later<' '<developer id=' \
  '<binary>varlo-pemdu<' '<binary>logbook-query<'; do
  [[ $metainfo == *"$element"* ]] || fail "the metainfo lacks $element"
done
# lintian at its most thorough reports nothing but the one tag known to be
# false here: the program's only fortifiable calls, read() and pread(), are
# checked at compile time or take buffers whose size the compiler cannot know,
# so none becomes a _chk call though the flags are in force.
if command -v lintian >/dev/null; then
  report=$(lintian --pedantic -I -E "$deb" 2>&1 | grep -v 'running with root privileges') || true
  [[ -z $report ]] || echo "$report"
  unexplained=$(grep -vxF 'I: varlo-pemdu: hardening-no-fortify-functions [usr/bin/varlo-pemdu]' <<<"$report") || true
  [[ -z $unexplained ]] || fail "lintian reports: $unexplained"
fi
for png in "$root"/usr/share/icons/hicolor/*x*/apps/varlo-pemdu.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  [[ $(identify -format '%wx%h' "$png") == "$size" ]] || fail "$png is not $size"
done

# The unpacked programs load nothing from the build tree, are built with
# Debian's hardening (relro, bindnow, the stack protector, fortified calls where
# the compiler can check them) and carry no compiler notes.
for program in "$root"/usr/bin/* "$root"/usr/libexec/varlo-pemdu/*; do
  # Read whole, not piped into grep -q, whose early exit would fail the pipe.
  dynamic=$(readelf -dW "$program")
  [[ $dynamic != *RPATH* && $dynamic != *RUNPATH* ]] || fail "$program carries a run path"
  [[ $dynamic == *BIND_NOW* ]] || fail "$program is not linked with -z now"
  [[ $(readelf -lW "$program") == *GNU_RELRO* ]] || fail "$program has no RELRO segment"
  [[ $(nm -D "$program") == *__stack_chk_fail* ]] || fail "$program has no stack protector"
  ! grep -qE ' \.comment | \.note ' <<<"$(readelf -SW "$program")" || fail "$program keeps a .comment or .note section"
done
[[ $(nm -D "$root/usr/bin/logbook-query") == *_chk@* ]] || fail "logbook-query calls no fortified function"

# The installed README is the user's, and the docs' examples run.
! grep -nE 'scripts/|build/|screenshots' "$root/usr/share/doc/varlo-pemdu/README.md" ||
  fail "the installed README points into the source tree"
"$source_dir/tests/package/doc_examples.sh" "$root"
[[ $("$root/usr/bin/logbook-query" --version) == "logbook-query $version" ]] ||
  fail "the unpacked logbook-query --version printed '$("$root/usr/bin/logbook-query" --version)'"

# Whole runs of the unpacked program, its logbook written by the unpacked
# make-logbook, both reached from one folder as the end-to-end test expects.
programs=$root/programs
mkdir "$programs"
ln -s "$root/usr/bin/varlo-pemdu" "$root/usr/libexec/varlo-pemdu/make-logbook" "$programs/"
"$source_dir/tests/e2e/pick_logbook_and_extract.sh" "$programs" "$source_dir/tests/ui/with_keyring.sh"
"$source_dir/tests/e2e/no_display_run.sh" "$programs"
echo "the package $(basename "$deb") installs, validates and runs"
