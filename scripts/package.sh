#!/usr/bin/env bash
# Builds the Debian package: installs the missing Debian packages (the list of setup.sh),
# configures a Release tree for /usr in build-package/, builds only what is installed (the
# program, its browser engine module and the exporter) and runs cpack there.
#
#   scripts/package.sh    ->  build-package/vellumo-dtp_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
install_packages

tree="$root/build-package"
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVELLUMO_BUILD_TESTS=OFF -DVELLUMO_BUILD_BENCH=OFF
cmake --build "$tree" -j2 --target vellumo-dtp vellumo-export
rm -f "$tree"/vellumo-dtp_*.deb
(cd "$tree" && cpack -G DEB)
echo "Install it with: sudo apt install $tree/vellumo-dtp_*.deb"
