#!/usr/bin/env bash
# The widget tests under AddressSanitizer and UndefinedBehaviorSanitizer: a Debug build of just the
# widget test executables into build-sanitize-ui/ (or $BUILD_DIR, which may be the core's sanitizer
# tree: its libraries are reused), then those tests on the offscreen platform. Leaks inside Qt's and
# fontconfig's own caches are suppressed by scripts/sanitize-ui.supp, which says why for each.
# JOBS sets the compile jobs, TEST_JOBS the tests run at once (both default to the processor count).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-sanitize-ui}"
test_jobs="${TEST_JOBS:-$(nproc)}"

BUILD_TYPE=Debug BUILD_TARGET=ruzedor_ui_tests BUILD_DIR="$build_dir" "$root/scripts/build.sh" \
  -DRUZEDOR_WARNINGS_AS_ERRORS=ON -DRUZEDOR_SANITIZE=ON -DRUZEDOR_BUILD_UI=ON -DRUZEDOR_BUILD_BENCH=OFF "$@"

export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-ui.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "$build_dir" --output-on-failure -j "$test_jobs" -R '^ui\.'
