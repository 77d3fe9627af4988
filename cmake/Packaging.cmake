# The Debian package: `cpack` in a build tree (scripts/package.sh makes a Release tree for /usr and
# runs it) writes vellumo-dtp_<version>_amd64.deb with everything `cmake --install` installs.
#
# The package's dependencies are read from the binaries by dpkg-shlibdeps (dpkg-dev, and `file`
# to find the binaries). The package brings no maintainer scripts of its own: Debian's file
# triggers refresh the desktop menu (desktop-file-utils), the MIME database (shared-mime-info)
# and the icon cache (hicolor-icon-theme) when a package adds files to their folders.

set(VELLUMO_PACKAGE_MAINTAINER
  "Vellumo DTP maintainers <maintainers@users.noreply.c-seed-f16105f7.example>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellumo-dtp)
set(CPACK_PACKAGE_VENDOR Orvex)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VELLUMO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The installed binaries carry no debugging information.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Preview and the help pages open in the desktop's web browser through xdg-open; the page view
# draws the web's common faces with the fonts a browser uses for them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-liberation2, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lay out a web page on a pixel canvas and save it as HTML")
# Line breaks are kept; CPack indents the lines for the control file.
set(CPACK_PACKAGE_DESCRIPTION
  "Vellumo DTP lays out one web page the way a desktop publisher lays out a
sheet: text boxes and image boxes are placed on a fixed pixel canvas, styled
in property dialogs, and their text is written in a built-in markup editor.
The program writes an HTML 4.01 page whose boxes are positioned by a
cascading style sheet, embedded in the page or linked as style1.css.

The package holds the desktop program, the command-line exporter
vellumo-export, the help pages and an example page.")

include(CPack)
