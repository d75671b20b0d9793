# Installing: the game, its content, a menu entry and its icon in the freedesktop places, and a Debian
# package made by CPack (`cpack -G DEB` in a build tree, or scripts/package.sh).
include(GNUInstallDirs)

install(TARGETS dollhouse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for its content at <bin>/../share/dollhouse/content (see app/Launch.h); the window
# takes its icon from there too (dollhouse.svg), the menu from the icon theme.
install(DIRECTORY ${DOLLHOUSE_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dollhouse/content
        PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/dollhouse.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DOLLHOUSE_CONTENT_DIR}/dollhouse.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME dollhouse)
set(CPACK_PACKAGE_VENDOR "Lift House")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lift House (电梯小屋): a dollhouse game for small children")
set(CPACK_PACKAGE_DESCRIPTION
    "A touch game for small children: a dollhouse in the shape of a building with a lift and themed floors. "
    "It plays offline and keeps no accounts.")
set(CPACK_PACKAGE_CONTACT "Lift House developers <lifthouse@example.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links, found by dpkg-shlibdeps; the font is the one the font map falls back on.
# The rounded face the font map wants for digits is recommended (content/fonts.json).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comfortaa")
include(CPack)
