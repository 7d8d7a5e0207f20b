#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system would see it: every file in place,
# desktop entry and AppStream metainfo valid, the executables running from an unpacked copy, the
# man page rendering cleanly. Reuses the build in build/ (or $BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
package="$("$root/scripts/package.sh" "$@" | tail -n 1)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

# The package's fields.
[ "$(dpkg-deb -f "$package" Package)" = ruzedor-tool ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "package version is not $version"
depends="$(dpkg-deb -f "$package" Depends)"
for library in libqt6widgets6 libhidapi-hidraw0 libc6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# Every installed file, named after the one application id.
dpkg-deb --contents "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/contents"
id="$(sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p' "$scratch/contents")"
[ -n "$id" ] || fail "no desktop entry"
expected=(
  /usr/bin/ruzedor-tool /usr/bin/ruzedor-cli
  "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/lib/udev/rules.d/70-ruzedor.rules
  /usr/share/man/man1/ruzedor-cli.1.gz
  /usr/share/bash-completion/completions/ruzedor-cli
  /usr/share/ruzedor-tool/docs/user-guide.html /usr/share/ruzedor-tool/docs/release-notes.html
  /usr/share/ruzedor-tool/fonts/OFL.txt /usr/share/ruzedor-tool/icons/LICENSE-fluentui-system-icons.txt
)
sizes=(16 22 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do
  expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for licence in "$root"/assets/licenses/*.txt; do
  expected+=("/usr/share/ruzedor-tool/licenses/$(basename "$licence")" "/usr/share/doc/ruzedor-tool/$(basename "$licence")")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$scratch/contents" || fail "missing $file"
done

# Unpacked into a scratch root.
root_dir="$scratch/root"
dpkg -x "$package" "$root_dir"
dpkg-deb -e "$package" "$scratch/control"
for script in postinst postrm; do
  sh -n "$scratch/control/$script" || fail "$script does not parse"
done
for size in "${sizes[@]}"; do
  file "$root_dir/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "icon $size is not a $size x $size PNG"
done
desktop-file-validate "$root_dir/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root_dir/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo invalid"
grep -q "<release version=\"$version\"" "$root_dir/usr/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo has no release $version"
bash -n "$root_dir/usr/share/bash-completion/completions/ruzedor-cli" || fail "bash completion does not parse"

# The executables link system libraries only, so they run from the scratch root as they are.
[ "$("$root_dir/usr/bin/ruzedor-cli" --version)" = "ruzedor-cli $version" ] || fail "ruzedor-cli --version"
"$root_dir/usr/bin/ruzedor-cli" --help | grep -q '^Usage: ruzedor-cli' || fail "ruzedor-cli --help"
"$root_dir/usr/bin/ruzedor-cli" --help | grep -q -- '--json' || fail "ruzedor-cli --help lacks --json"
# Answered before any window system is needed, so no display is set here.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root_dir/usr/bin/ruzedor-tool" --version)" = "ruzedor-tool $version" ] ||
  fail "ruzedor-tool --version"

man_page="$root_dir/usr/share/man/man1/ruzedor-cli.1.gz"
warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man page warnings: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" 2>/dev/null | grep -q -- '--json' || fail "man page lacks --json"

if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures problem(s) in $package" >&2
  exit 1
fi
echo "check-package: $package passed"
