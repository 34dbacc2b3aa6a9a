#!/usr/bin/env bash
# Starts the program against the local service simulator on loopback, with a demo Players.ini
# (fresh on every start) whose stored figures differ from the simulator's, so the trend marks
# show. The demo's files live in BUILD/demo.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
port=${TALLVIK_DEMO_PORT:-18080}
# TALLVIK_DEMO_NEWER=1: the home site publishes a newer version (the caption animates).
published=1.0
if [ "${TALLVIK_DEMO_NEWER:-0}" = 1 ]; then
  published=1.1
fi
# A live server list like a real one: 3,000 servers, the demo's friends spread over them.
"$build/bin/tallvik_simulator" --port "$port" --published-version "$published" --servers 3000 \
  --evening 45300002 &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
mkdir -p "$build/demo"
cp "$top/tools/demo/Players.ini" "$build/demo/Players.ini"
# A few weeks of history behind the demo's players, fresh like its Players.ini.
rm -f "$build/demo/History.sqlite" "$build/demo/History.sqlite-wal" "$build/demo/History.sqlite-shm"
"$build/bin/tallvik_demo_history" "$build/demo/Players.ini" "$top/tools/simulator/players" >/dev/null
export TALLVIK_DATA_DIR="$build/demo"
export TALLVIK_STATS_URL="http://127.0.0.1:$port"
export TALLVIK_BROWSER_URL="http://127.0.0.1:$port"
export TALLVIK_HOME_URL="http://127.0.0.1:$port"
export TALLVIK_SERVERLIST_URL="http://127.0.0.1:$port"
"$build/bin/tallvik" "${@:2}"
