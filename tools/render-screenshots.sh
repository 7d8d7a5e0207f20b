#!/usr/bin/env bash
# Renders the Home, keymap editor, Device and Settings pages (light and dark, English and Japanese,
# at the start size and at the minimum size) from the application running against the virtual
# keyboard.
# Usage: tools/render-screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs/screenshots}"
cmake --build "$build" --target ruzedor-screenshots --parallel 2
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.qpa.*=false"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
for locale in en ja; do
  for theme in light dark; do
    "$build/tools/ruzedor-screenshots" --out "$out" --locale "$locale" --theme "$theme"
  done
done
