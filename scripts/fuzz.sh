#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (core only) into build-fuzz/ (or $BUILD_DIR), runs every seed of tests/fuzz/corpus once, then fuzzes each
# target for $FUZZ_SECONDS seconds (default 60), $JOBS targets at a time. Inputs found along the way go to
# <build>/fuzz-corpus/<target>, crashing inputs to <build>/fuzz-findings/, and a finding fails the run.
# Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"

BUILD_TYPE=RelWithDebInfo BUILD_TARGET=ruzedor_fuzz_targets BUILD_DIR="$build_dir" "$root/scripts/build.sh" \
  -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++-14}" -DRUZEDOR_FUZZ=ON -DRUZEDOR_SANITIZE=ON -DRUZEDOR_BUILD_UI=OFF \
  -DRUZEDOR_BUILD_BENCH=OFF -DRUZEDOR_WARNINGS_AS_ERRORS=ON "$@"

# Every seed is a regression case.
ctest --test-dir "$build_dir" -L fuzz --output-on-failure

fuzz_one() {
  local target="$1"
  local corpus="$build_dir/fuzz-corpus/$target"
  local dictionary="$build_dir/tests/fuzz/$target.dict"
  # An input that takes longer than 10 s is a finding too.
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
    -artifact_prefix="$build_dir/fuzz-findings/$target-")
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  mkdir -p "$corpus" "$build_dir/fuzz-findings"
  if "$build_dir/tests/fuzz/$target" "${options[@]}" "$corpus" "$root/tests/fuzz/corpus/$target" \
      >"$build_dir/fuzz-$target.log" 2>&1; then
    echo "$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$build_dir/fuzz-$target.log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "$target: FINDING (input under $build_dir/fuzz-findings/)"
    tail -n 60 "$build_dir/fuzz-$target.log"
    return 1
  fi
}

failed=0
running=0
for seeds in "$root"/tests/fuzz/corpus/*/; do
  fuzz_one "$(basename "$seeds")" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
