#!/usr/bin/env bash
# Starts the program from the build folder given as $1, with the remaining arguments.
set -euo pipefail
build=${1:-build}
exec "$build/bin/tallvik" "${@:2}"
