#!/usr/bin/env bash
# The Debian package of the build: made with CPack, then checked as a distribution would: lintian
# (no error and no warning that the package's overrides do not explain), desktop-file-validate on
# the menu entry, appstreamcli on the software-centre description; and the manual page, the
# changelog and the description agree with the program on its options and version.
# Usage: PackageTest.sh CPACK BUILD_DIR
set -uo pipefail

cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/quorvex_*.deb) || fail "cpack made no package"

# Errors and warnings fail; the overrides the package ships, if any, apply.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian failed on $deb"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"
desktop-file-validate "$root/usr/share/applications/quorvex.desktop" || fail "desktop-file-validate failed"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no metainfo file"
# The whole tree, so that the menu entry it launches is checked to be there too. --no-net: no
# screenshot or address is fetched. Infos pass, warnings and errors fail.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree failed"

for path in usr/share/man/man6/quorvex.6.gz usr/share/doc/quorvex/copyright usr/share/doc/quorvex/changelog.gz; do
  [ -s "$root/$path" ] || fail "the package lacks $path"
done

# The packed program answers with no display; what it names, the documents name too.
program="$root/usr/lib/quorvex/quorvex"
version=$(dpkg-deb -f "$deb" Version)
help=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --help) || fail "the packed program's --help failed"
[ "$(env -u DISPLAY timeout 10 "$program" --version)" = "quorvex (Quor-vex 4.0) $version" ] ||
  fail "the packed program's --version does not name the package's version $version"
manual=$(MANWIDTH=100 man --local-file "$root/usr/share/man/man6/quorvex.6.gz" 2>&1) || fail "man cannot show the page"
# The help's option table: its lines that begin with an option.
options=$(grep -E '^ +-' <<<"$help" | grep -oE -- '--?[a-z][a-z-]*')
[ -n "$options" ] || fail "the help lists no options: $help"
for option in $options; do
  grep -qwF -- "$option" <<<"$manual" || fail "the manual page does not describe $option"
done
[ "$(zcat "$root/usr/share/doc/quorvex/changelog.gz" | head -n 1)" = "quorvex ($version) unstable; urgency=medium" ] ||
  fail "the changelog's latest entry is not for version $version"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the metainfo lists no release $version"
echo "PASS"
