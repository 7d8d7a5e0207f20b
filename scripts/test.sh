#!/usr/bin/env bash
# One command on a fresh Debian 12 machine: install dependencies, build, run every test with CTest.
# With CI=true warnings are errors, the Debian package is built and checked, the core and widget tests
# also run under ASan/UBSan, and the fuzz targets (clang, ASan, UBSan) run every seed and then fuzz for
# 60 s each.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

# Each step says when it starts, so a slow CI run shows where its time went.
step() { echo "== $(date +%T) (+${SECONDS}s) $*"; }

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

strict=OFF
main_type="${BUILD_TYPE:-}"
if [ "${CI:-}" = "true" ]; then
  strict=ON
  # Nothing in CI reads the main build's debug information (the sanitizer trees have line tables).
  main_type="${main_type:-Release}"
fi

build_dir="${BUILD_DIR:-$root/build}"
step "build (${main_type:-default type})"
BUILD_TYPE="$main_type" BUILD_DIR="$build_dir" "$root/scripts/build.sh" -DRUZEDOR_WARNINGS_AS_ERRORS="$strict"
step "tests"
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "$(nproc)"

if [ "${CI:-}" = "true" ]; then
  # The Debian package from the build above: contents, desktop entry, metainfo, man page, executables.
  step "package"
  BUILD_DIR="$build_dir" "$root/scripts/check-package.sh"

  # The core again, under AddressSanitizer and UndefinedBehaviorSanitizer.
  step "sanitizer build and core tests"
  BUILD_TYPE=Debug BUILD_DIR="$build_dir-sanitize" "$root/scripts/build.sh" \
    -DRUZEDOR_WARNINGS_AS_ERRORS=ON -DRUZEDOR_SANITIZE=ON -DRUZEDOR_BUILD_UI=OFF -DRUZEDOR_BUILD_BENCH=OFF
  ctest --test-dir "$build_dir-sanitize" --output-on-failure --timeout 600 -j "$(nproc)"

  # The widget tests under the same sanitizers, in the same tree with the UI switched on.
  step "sanitizer widget tests"
  BUILD_DIR="$build_dir-sanitize" "$root/scripts/sanitize-ui.sh"

  # The fuzz targets: clang, ASan and UBSan, one minute each.
  step "fuzz targets"
  BUILD_DIR="$build_dir-fuzz" FUZZ_SECONDS=60 "$root/scripts/fuzz.sh"
  step "done"
fi
