#!/usr/bin/env bash
# Runs every fuzz target for a while: scripts/fuzz.sh BUILD_DIR [SECONDS_EACH]
# Each target starts from its seed corpus (tests/fuzz/<area>/<target>/corpus) and keeps what it
# finds in BUILD_DIR/corpus/<target>; a crash input lands in BUILD_DIR/crashes/ and makes the
# run fail. Turn such an input into a case of the ordinary tests.
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
failed=0
mkdir -p "$build/crashes"
for fuzzer in "$build"/fuzz/fuzz_*; do
  target=${fuzzer##*/fuzz_}
  seeds=$(ls -d "$top"/tests/fuzz/*/"$target"/corpus)
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  # From inside the build folder: whatever a fuzzer writes beside itself (a leak-* or timeout-*
  # input) lands there, never in the source tree.
  if ! (cd "$build" && LSAN_OPTIONS="suppressions=$top/tests/lsan.supp" "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/crashes/$target-" "$corpus" "$seeds" 2>"$build/$target.log"); then
    echo "   FAILED: see $build/$target.log and $build/crashes/"
    failed=1
  else
    grep -E "^Done" "$build/$target.log" | tail -n 1 | sed 's/^/   /'
  fi
done
exit $failed
