#!/usr/bin/env bash
# Builds the Debian package build/ruzedor-tool_<version>_<arch>.deb (or under $BUILD_DIR) with CPack,
# reusing the normal build, and prints its path. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
BUILD_DIR="$build_dir" "$root/scripts/build.sh" "$@"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
package="$build_dir/ruzedor-tool_${version}_$(dpkg --print-architecture).deb"
rm -f "$package"
(cd "$build_dir" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
[ -f "$package" ] || { echo "CPack did not write $package" >&2; exit 1; }
echo "$package"
