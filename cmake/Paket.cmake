# The Debian package: `cpack -G DEB` in the build folder writes quintavel_<version>_<arch>.deb with
# everything `cmake --install` puts in place, below /usr. The library dependencies are computed by
# dpkg-shlibdeps (package dpkg-dev) from the program and the sound module.
set(CPACK_PACKAGE_NAME "quintavel")
set(CPACK_PACKAGE_VENDOR "${QUINTAVEL_AUTOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUINTAVEL_BESCHREIBUNG}")
set(CPACK_PACKAGE_DESCRIPTION
    "Quintavel hilft beim Lösen von Sudoku-Rätseln: mögliche Ziffern jedes Feldes, Zählung der Ziffern, Prüfung auf Wiederholungen, Markierungen, Notizen, Zurücknehmen und Aufgaben in kleinen Textdateien.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUINTAVEL_AUTOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts for the standard buttons and dialogs are read at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
