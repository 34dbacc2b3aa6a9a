#!/usr/bin/env bash
# Builds the Debian package in build-package/ and checks it with lintian: any error fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-deps.sh package
hardening="-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTALLVIK_PACKAGE=ON -DCMAKE_C_FLAGS="$hardening" -DCMAKE_CXX_FLAGS="$hardening" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" \
  -DCMAKE_MODULE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" >/dev/null
cmake --build build-package
rm -f build-package/tallvik_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/tallvik_*.deb)
echo "$deb"
# lintian refuses to run as root without this; it only reads the package.
lintian --allow-root --fail-on error --info "$deb"
