#!/usr/bin/env bash
# One command on a fresh Debian 12 machine: install dependencies, build, start Ruzedor Tool.
# Arguments are passed to the tool, e.g. --virtual-keyboard to try it without a keyboard.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/src/app/ruzedor-tool" "$@"
