#!/usr/bin/env bash
# The program idle for a while (default 10 minutes) with its periodic online check every minute
# against the local simulator, its resident memory sampled every 30 s:
#   scripts/idle-rss.sh [BUILD_DIR] [SECONDS]
# The window is offscreen and hidden (what it costs in the tray); the list is the demo's.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-600}
work=$(mktemp -d)
trap 'kill $sim $app 2>/dev/null || true; rm -rf "$work"' EXIT
port=$((20000 + RANDOM % 20000))
"$build/bin/tallvik_simulator" --port "$port" >/dev/null 2>&1 &
sim=$!
sleep 1
cp "$(dirname "$0")/../tools/demo/Players.ini" "$work/Players.ini"
printf '[settings]\r\nOnlineInterval=1\r\nOnlineSource=serverlist\r\n' >>"$work/Players.ini"
TALLVIK_DATA_DIR="$work" TALLVIK_STATS_URL="http://127.0.0.1:$port" \
  TALLVIK_SERVERLIST_URL="http://127.0.0.1:$port" QT_QPA_PLATFORM=offscreen \
  "$build/bin/tallvik" /tray >/dev/null 2>&1 &
app=$!
min=0 max=0 last=0
for ((t = 0; t <= seconds; t += 30)); do
  sleep $((t == 0 ? 5 : 30))
  rss=$(awk '/VmRSS/ { print $2 }' "/proc/$app/status")
  [ "$min" -eq 0 ] || [ "$rss" -lt "$min" ] && min=$rss
  [ "$rss" -gt "$max" ] && max=$rss
  last=$rss
  echo "t=${t}s rss=${rss} kB"
done
echo "idle in the tray for ${seconds} s: RSS min ${min} kB, max ${max} kB, last ${last} kB"
