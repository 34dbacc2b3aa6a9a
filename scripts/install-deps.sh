#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Idempotent: asks apt only when a package is missing; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libphp8.2-embed php8.2-dev
  libpcre2-dev libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev
  libboost-stacktrace-dev libgif-dev nlohmann-json3-dev libsimdjson-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  iso-flags-png-320x240
  xvfb locales fonts-dejavu-core fonts-liberation2 xdg-utils
  appstream desktop-file-utils strace dbus-daemon qtkeychain-qt6-dev
)

# "package": also what builds and checks the Debian package.
if [ "${1:-}" = package ]; then
  packages+=(dpkg-dev lintian fakeroot file)
fi

# "fuzz": also clang and its libFuzzer runtime.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
