#!/usr/bin/env bash
# The command line's report of the demo data: the simulator on loopback, the demo Players.ini
# refreshed from it. More arguments go to the program (e.g. --format json).
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
port=${TALLVIK_DEMO_PORT:-18081}
"$build/bin/tallvik_simulator" --port "$port" > /dev/null &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
sleep 0.3
mkdir -p "$build/demo"
cp "$top/tools/demo/Players.ini" "$build/demo/Players.ini"
export TALLVIK_STATS_URL="http://127.0.0.1:$port"
status=0
"$build/bin/tallvik" --report --refresh --players "$build/demo/Players.ini" "${@:2}" || status=$?
exit $status
