#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Every test must run here: the display and the
# tools the tests need are provided, so a test that skipped itself fails the run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
cd build
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j2 | tee "$log"
else
  ctest --output-on-failure -j2 | tee "$log"
fi
if grep -q '(Skipped)$' "$log"; then
  echo "Tests were skipped above; here every test must run." >&2
  exit 1
fi
