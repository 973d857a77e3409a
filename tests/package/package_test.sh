#!/usr/bin/env bash
# Builds the package with scripts/package (its own build tree under WORK_DIR, so
# a second run only rebuilds what changed), checks its control fields and file
# list, runs desktop-file-validate, appstreamcli and lintian on it, unpacks it
# with dpkg-deb -x into a temporary root, asks the unpacked logbook-query for its
# version and drives the unpacked program through whole runs under Xvfb, as the
# end-to-end test does with the build tree's.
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
# The dependencies come from the binaries, the Wayland plugin is recommended.
for library in libqt6widgets6 libqt6keychain1 libc6; do
  [[ $(field Depends) == *"$library "* ]] || fail "Depends lacks $library: $(field Depends)"
done
[[ $(field Recommends) == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
[[ $(field Description) == *"county hunter"* ]] || fail "the description names no county hunter"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/varlo-pemdu ./usr/bin/logbook-query ./usr/bin/make-logbook
  ./usr/share/applications/org.varlopemdu.VarloPemdu.desktop
  ./usr/share/metainfo/org.varlopemdu.VarloPemdu.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/varlo-pemdu.svg
  ./usr/share/doc/varlo-pemdu/copyright ./usr/share/doc/varlo-pemdu/README.md
)
for size in 48 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/varlo-pemdu.png"); done
for page in "$source_dir"/docs/man/*.1; do expected+=("./usr/share/man/man1/$(basename "$page").gz"); done
for path in "${expected[@]}"; do grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"; done
! grep -E '/(include|lib)/|\.a$|_test|gtest|bench' <<<"$listing" || fail "the package holds build or test files"

root=$(mktemp -d "${TMPDIR:-/tmp}/vp-package-XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
if command -v lintian >/dev/null; then
  status=0
  report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
  grep -v 'running with root privileges' <<<"$report" || true
  ((status == 0)) || fail "lintian reports an error"
fi
for png in "$root"/usr/share/icons/hicolor/*x*/apps/varlo-pemdu.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  [[ $(identify -format '%wx%h' "$png") == "$size" ]] || fail "$png is not $size"
done

# The unpacked programs load nothing from the build tree.
for program in "$root"/usr/bin/*; do
  ! readelf -d "$program" | grep -qE 'RPATH|RUNPATH' || fail "$program carries a run path"
done
[[ $("$root/usr/bin/logbook-query" --version) == "logbook-query $version" ]] ||
  fail "the unpacked logbook-query --version printed '$("$root/usr/bin/logbook-query" --version)'"

# Whole runs of the unpacked program, its logbook written by the unpacked
# make-logbook.
"$source_dir/tests/e2e/pick_logbook_and_extract.sh" "$root/usr/bin" "$source_dir/tests/ui/with_keyring.sh"
echo "the package $(basename "$deb") installs, validates and runs"
