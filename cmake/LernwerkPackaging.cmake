# Install rules and the Debian packages (cpack -G DEB, see scripts/package): lernwerk,
# the program with its tools, and lernwerk-tauschboerse, the exchange server a school
# runs itself (built where libmicrohttpd is available).
#
# The installed program finds its read-only data in ../share/lernwerk/ beside its own
# folder, so the package works under any root; the central settings file is
# /etc/lernwerk/config.ini (not shipped: a commented example is in the documentation).
include(GNUInstallDirs)
# Everything below without its own component goes into the package lernwerk.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME lernwerk)

install(TARGETS lernwerk lwdtool autoview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/sound ${PROJECT_SOURCE_DIR}/resources/hilfe
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lernwerk)
set(LERNWERK_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${LERNWERK_PACKAGING}/lernwerk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LERNWERK_PACKAGING}/lernwerk.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${LERNWERK_PACKAGING}/icons/lernwerk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${LERNWERK_PACKAGING}/icons/application-x-lernwerk-document.svg
              ${LERNWERK_PACKAGING}/icons/application-x-lernwerk-series.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# Debian wants the changelog compressed, reproducibly (no name, no time stamp).
set(LERNWERK_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${LERNWERK_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${LERNWERK_PACKAGING}/changelog > ${LERNWERK_CHANGELOG_GZ}
  DEPENDS ${LERNWERK_PACKAGING}/changelog
  VERBATIM)
add_custom_target(lernwerk_changelog ALL DEPENDS ${LERNWERK_CHANGELOG_GZ})
set(LERNWERK_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/lernwerk)
install(FILES ${LERNWERK_PACKAGING}/copyright ${LERNWERK_CHANGELOG_GZ}
              ${LERNWERK_PACKAGING}/config.ini
        DESTINATION ${LERNWERK_DOCDIR})

# The exchange server: the program, its systemd unit (shipped, not enabled: there are no
# maintainer scripts; the administrator adds codes, then enables it), and the package's
# own copyright and changelog.
if(TARGET lwtauschboerse)
  set(LERNWERK_COMPONENTS lernwerk tauschboerse)
  install(TARGETS lwtauschboerse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT tauschboerse)
  # Debian keeps the units of packages in /lib/systemd/system.
  install(FILES ${PROJECT_SOURCE_DIR}/exchangeserver/lwtauschboerse.service
          DESTINATION /lib/systemd/system COMPONENT tauschboerse)
  install(FILES ${LERNWERK_PACKAGING}/copyright ${LERNWERK_CHANGELOG_GZ}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lernwerk-tauschboerse COMPONENT tauschboerse)
else()
  set(LERNWERK_COMPONENTS lernwerk)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lernwerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Lernwerk developers <lernwerk@lernwerk.de>")
# One package per component; each description is its synopsis, then the long text.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${LERNWERK_COMPONENTS})
set(CPACK_DEBIAN_LERNWERK_PACKAGE_NAME lernwerk)
set(CPACK_DEBIAN_TAUSCHBOERSE_PACKAGE_NAME lernwerk-tauschboerse)
set(CPACK_DEBIAN_LERNWERK_DESCRIPTION
  "authoring and learning with interactive teaching material\n"
  " Lernwerk lets teachers build topic documents - a picture with labels, info\n"
  " points and query fields, cloze texts, C-tests, single and multiple-choice\n"
  " questions, cluster and cross-assignment exercises and crosswords - and\n"
  " lets pupils learn with them, be tested in timed and graded exercises, and\n"
  " print them as worksheets. The program speaks German.")
set(CPACK_DEBIAN_TAUSCHBOERSE_DESCRIPTION
  "exchange server for Lernwerk documents\n"
  " lwtauschboerse is the document exchange a school or district runs itself:\n"
  " teachers browse, download and upload Lernwerk documents and manage\n"
  " categories from the program. Access codes are kept hashed, every change\n"
  " is checked on the server, and the index lives in SQLite or PostgreSQL.\n"
  " The systemd unit lwtauschboerse.service is installed but not enabled.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_LERNWERK_PACKAGE_SECTION education)
set(CPACK_DEBIAN_TAUSCHBOERSE_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.lernwerk.de/")
# The libraries come from dpkg-shlibdeps; what the program starts or loads at run time
# it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_LERNWERK_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-liberation2, xdg-utils, libglib2.0-bin")
# The server reads uploads with QtGui on the offscreen platform, and its index through
# Qt's SQLite driver; PostgreSQL is for districts.
set(CPACK_DEBIAN_TAUSCHBOERSE_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_TAUSCHBOERSE_PACKAGE_SUGGESTS "libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
