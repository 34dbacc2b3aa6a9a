#!/usr/bin/env bash
# Starts the program against the local service simulator on loopback.
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/bin/tallvik" ] || [ ! -x "$build/bin/tallvik_simulator" ]; then
  echo "The main window and the simulator are not part of this build yet." >&2
  exit 1
fi
port=${TALLVIK_DEMO_PORT:-18080}
"$build/bin/tallvik_simulator" --port "$port" &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
export TALLVIK_STATS_URL="http://127.0.0.1:$port"
export TALLVIK_BROWSER_URL="http://127.0.0.1:$port"
export TALLVIK_HOME_URL="http://127.0.0.1:$port"
"$build/bin/tallvik"
