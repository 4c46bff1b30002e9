#!/usr/bin/env bash
# Builds the tests of the results files, the scores file and the player lists with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs them: hostile
# files must never be read past a buffer, whether they are read, shown or printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-asan
tests=(test_fichero_resultados test_dialogos_archivo test_resultados test_impresion_resultados test_mejores test_agnadir_jugadores)
"$top/scripts/ensure-deps.sh"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCIFROLIA_SANITIZE=ON
cmake --build "$build" -j "$(nproc)" --target "${tests[@]}"
cd "$build"
# The windows live for the whole run and are never freed: leaks are not looked for.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -R "^($(IFS='|'; echo "${tests[*]}"))\$" "$@"
