# Install rules and the Debian package (cpack -G DEB, see scripts/package).
#
# The installed program finds its read-only data in ../share/lernwerk/ beside its own
# folder, so the package works under any root; the central settings file is
# /etc/lernwerk/config.ini (not shipped: a commented example is in the documentation).
include(GNUInstallDirs)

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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lernwerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Lernwerk developers <lernwerk@lernwerk.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "authoring and learning with interactive teaching material")
# The synopsis comes from the summary above; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Lernwerk lets teachers build topic documents - a picture with labels, info\n"
  " points and query fields, cloze texts, C-tests, single and multiple-choice\n"
  " questions, cluster and cross-assignment exercises and crosswords - and\n"
  " lets pupils learn with them, be tested in timed and graded exercises, and\n"
  " print them as worksheets. The program speaks German.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.lernwerk.de/")
# The libraries come from dpkg-shlibdeps; what the program starts or loads at run time
# it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, xdg-utils, libglib2.0-bin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Only the package's own folders; /usr and its standard subfolders belong to the system.
set(CPACK_DEB_COMPONENT_INSTALL OFF)
include(CPack)
