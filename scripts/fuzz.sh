#!/bin/sh
# Builds the project reader fuzzer with clang in build-fuzz/ and runs it for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS]      (default 60)
# Crash reproducers are written to build-fuzz/fuzz-artifacts/.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

# The fuzzing instrumentation differs between the target and the core, so one precompiled
# header cannot serve both: this small build does without.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVELLUMO_BUILD_FUZZ=ON \
    -DVELLUMO_BUILD_TESTS=OFF -DVELLUMO_BUILD_BENCH=OFF -DVELLUMO_USE_PCH=OFF
ninja -C "$build" -j2 project_reader_fuzz project_seed_writer

corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"
"$build/bin/project_seed_writer" "$corpus"

"$build/bin/project_reader_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -dict="$root/fuzz/project.dict" -artifact_prefix="$artifacts/" "$corpus"
