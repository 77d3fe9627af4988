#!/bin/sh
# Builds the core, the exporter and the tests that need no window with the address and
# undefined-behaviour sanitizers (the asan preset, build-asan/, -O1) and runs those tests.
# Any sanitizer report ends the process that made it with status 86, which fails its test and
# so this script.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

launcher=
if command -v ccache >/dev/null 2>&1; then
  launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake --preset asan $launcher
cmake --build --preset asan

# Also read by the exporter and the fault writer the tests start.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --label-regex '^headless$' --output-on-failure --no-tests=error -j2
