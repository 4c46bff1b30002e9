#!/usr/bin/env bash
# Builds La Cifrolia and starts it in the current folder, where it finds its optional files
# (fondo.bmp, fondo3.bmp, acierto.mid, caras/, cifrolia.chm, puntos.mtp, resultad/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" >&2
exec "$top/build/cifrolia" "$@"
