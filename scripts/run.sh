#!/usr/bin/env bash
# Starts the program from the build folder given as $1.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/tallvik" ]; then
  exec "$build/bin/tallvik" "${@:2}"
fi
echo "The main window is not part of this build yet; 'make test' runs what exists." >&2
exit 1
