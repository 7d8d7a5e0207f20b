#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR). Extra arguments go to CMake.
# BUILD_TYPE chooses the build type (a new tree gets RelWithDebInfo; an existing one keeps its own);
# BUILD_TARGET builds one target instead of all. A new tree uses Ninja where it is installed, so
# every tree compiles from its root and the compiler cache's relative paths match between trees.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
jobs="${JOBS:-$(nproc)}"
options=()
[ -n "${BUILD_TYPE:-}" ] && options+=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE")
if [ ! -f "$build_dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  options+=(-G Ninja)
fi
cmake -S "$root" -B "$build_dir" "${options[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$jobs" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
