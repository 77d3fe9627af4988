#!/usr/bin/env bash
# Sets up, builds and starts Vellumo DTP. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
# Builds only what it starts: the program and the exporter (test.sh builds the rest).
scripts/setup.sh vellumo-dtp vellumo-export
if [ -x build/bin/vellumo-dtp ]; then
  # The embedded browser view refuses to start its sandbox as root.
  if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
  fi
  exec build/bin/vellumo-dtp "$@"
fi
exec build/bin/vellumo-export --help
