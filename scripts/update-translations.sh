#!/usr/bin/env bash
# Brings i18n/tallvik_en.ts up to date with the texts in the sources (lupdate keeps every
# translation already made; texts no longer in the sources are dropped). The texts of the
# layers without Qt are marked with Tr("Context", "text"), read as translate().
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/i18n/tallvik_en.ts}
cd "$top"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
"$lupdate" -silent -no-obsolete -locations none -source-language nb_NO -target-language en_GB \
  -tr-function-alias translate+=Tr -I "$top" \
  ui app presentation service storage platform model -extensions cpp,h -ts "$out"
