#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and runs the installed program from there: its
# version, and a report refreshed from the simulator with Players.ini in the user's XDG folder.
# No file of the build or source tree may be looked up by the installed program.
# Arguments: BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'kill $sim 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
root="$work/root/usr"
program="$root/bin/tallvik"
[ -x "$program" ] || fail "no installed program"
[ -f "$root/share/man/man1/tallvik.1.gz" ] || fail "no man page"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/share/icons/hicolor/${size}x${size}/apps/tallvik.png" ] || fail "no ${size}px icon"
done
desktop-file-validate "$root/share/applications/tallvik.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml)"
[ -z "$(find "$root/bin" -name '*.so')" ] || fail "a module beside the installed program"

# One version: the program's, the package's and the man page's.
version=$(sed -n 's/^project(Tallvik VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[ "$("$program" --version)" = "tallvik $version" ] || fail "--version: $("$program" --version)"
zcat "$root/share/man/man1/tallvik.1.gz" | grep -q "\"Tallvik $version\"" || fail "man page version"
# Every variable of the README's configuration table is in the man page.
for variable in $(grep -o '^| `[A-Z_]*` |' "$source/README.md" | tr -d '|` '); do
  zcat "$root/share/man/man1/tallvik.1.gz" | grep -q "^\.B $variable\$" ||
    fail "the man page does not name $variable"
done

port=$((20000 + RANDOM % 20000))
"$build/bin/tallvik_simulator" --port "$port" >/dev/null 2>&1 &
sim=$!
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

home="$work/home"
mkdir -p "$home/config/Tallvik"
printf '[settings]\r\nMainID=45298761\r\n[45298761]\r\nName=Vet\r\n' >"$home/config/Tallvik/Players.ini"
# A history an earlier version kept in the configuration folder: moved to the data folder.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$build/bin/tallvik_demo_history" "$home/config/Tallvik/Players.ini" >/dev/null ||
  fail "no history to move"
# Run from elsewhere, so a relative path into the trees cannot work by chance.
cd "$work"
# Where the system forbids tracing (a container without ptrace), the program runs untraced
# and the tree check is skipped, said on the output.
trace=(strace -f -qq -o "$work/files.log" -e trace=%file)
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "note: strace cannot trace here; the build-tree check is skipped"
  trace=()
fi
# A sanitized build's leak check cannot run under strace.
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  TALLVIK_STATS_URL="http://127.0.0.1:$port" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "${trace[@]}" "$program" --report --refresh --format csv >"$work/report.csv" ||
  fail "--report exit $?"
grep -q '^Tallvik Veteran,' "$work/report.csv" || fail "report: $(cat "$work/report.csv")"
# Installed, the program keeps its files in the user's folder, not beside itself.
# The history is data: in the XDG data folder, moved there from the configuration folder.
[ -f "$home/data/Tallvik/History.sqlite" ] || fail "no history in the XDG data folder"
[ ! -e "$home/config/Tallvik/History.sqlite" ] || fail "the history stayed in the configuration folder"
[ ! -e "$root/bin/Players.ini" ] || fail "Players.ini beside the installed program"
if [ ${#trace[@]} -gt 0 ]; then
  if grep -F -e "$build" -e "$source" "$work/files.log" >"$work/tree.log"; then
    fail "looked up in the build or source tree: $(head -5 "$work/tree.log")"
  fi
  grep -q "openat(.*\"$root/lib/\(.*/\)\?tallvik/tallvik_php.so\", O_RDONLY.* = [0-9]" "$work/files.log" ||
    fail "the engine module was not loaded from the install"
fi
echo "installed program: ok"
