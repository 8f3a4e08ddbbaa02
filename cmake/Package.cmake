# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package varneth_<version>_amd64.deb (scripts/package.sh runs CPack): what
# `cmake --install` installs, under /usr, with the documents Debian asks every package for
# (manual pages, changelog, copyright).
# The dependencies are computed from the binaries by dpkg-shlibdeps.
include(GNUInstallDirs)

set(VARNETH_CONTACT "The Varneth developers <developers@varneth.org>")
execute_process(COMMAND date -u -R -d ${VARNETH_RELEASE_DATE}
  OUTPUT_VARIABLE VARNETH_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(debian ${PROJECT_BINARY_DIR}/debian)
# Compressed as Debian's own tools compress documents: the most, without a name or a time.
function(varneth_gzip file)
  execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(man ${CMAKE_CURRENT_LIST_DIR}/debian/man)
foreach(page Varneth3.1 varneth-script.1)
  configure_file(${man}/${page}.in ${debian}/${page} @ONLY)
endforeach()
configure_file(${man}/Varneth3m.1 ${debian}/Varneth3m.1 COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian}/changelog @ONLY)
foreach(file Varneth3.1 Varneth3m.1 varneth-script.1 changelog)
  varneth_gzip(${debian}/${file})
endforeach()
install(FILES ${debian}/Varneth3.1.gz ${debian}/Varneth3m.1.gz ${debian}/varneth-script.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varneth)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME varneth)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varneth)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VARNETH_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character status planner for an online role-playing game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Pick a job and a job level, spend status points on STR, AGI, VIT, INT,
DEX and LUK, tick buffs, cards and skills, and the planner at once shows
HP, SP, Flee, HIT, critical rate, attack speed, regeneration, cast time,
MATK, ATK and a damage figure. Three builds stand side by side and are
saved to and loaded from a plain text character file (.ary).
.
The full edition Varneth3 adds a memo pad and a pocket calculator, the
compact edition Varneth3m is the planner alone, and varneth-script
drives the planner from a script.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Where the desktop entries put it: among the games, beside the game it plans for.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VARNETH_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Japanese Gothic face; without it Qt falls back to another font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-ipafont-gothic)
include(CPack)
