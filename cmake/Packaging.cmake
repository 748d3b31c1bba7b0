# The Debian package, built by cpack in the build folder (scripts/package.sh):
# hexaloom_<version>-<release>_<arch>.deb, holding what the install rules put
# under the prefix. Its dependencies are read from the libraries the executable
# links, plus the font the windows fall back to.

# Who and where the suite is, for the package, the metainfo and the Debian documents.
set(HEXALOOM_SITE https://www.hexaloom.example)
set(HEXALOOM_MAINTAINER "TW Hexaloom developers <hexaloom@hexaloom.example>")
# No licence has been chosen for the suite yet.
set(HEXALOOM_LICENSE LicenseRef-proprietary)
# The Debian package's own revision of this version.
set(HEXALOOM_DEB_RELEASE 1)
set(HEXALOOM_DEB_VERSION ${PROJECT_VERSION}-${HEXALOOM_DEB_RELEASE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexaloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TW Hexaloom developers")
set(CPACK_PACKAGE_CONTACT ${HEXALOOM_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "I Ching divination suite with tarot, astrology and numerology")
set(CPACK_PACKAGE_DESCRIPTION
    "TW Hexaloom is a divination suite built around the I Ching, the ancient
Chinese Book of Wisdom. One main window offers five programs: an I Ching
reading cast with three coins, yarrow stalks or line values entered by hand,
with the hexagram's judgement, image and changing lines; the I Ching Tarot,
in which the hexagram picks one to three tarot cards; a nine-year astrology
cycle charted from the year of birth; a numerology reading of the lengths of
a name; and Tarot Spreads, the classic spreads with the suite's own deck.")
# A Debian package installs under /usr, whatever prefix the build folder was
# configured with (the package preset configures /usr too).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_RELEASE ${HEXALOOM_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HEXALOOM_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws the windows' text in DejaVu Sans where the designed faces are missing.
# The full reading's Chinese names need a font with those characters, which Qt
# finds through fontconfig. The journal's SQLite driver is a plugin of Qt SQL,
# which the library scan does not see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, libqt6sql6-sqlite")

include(CPack)
