# Desktop integration and the Debian package. The executables install
# themselves (app/, cli/, sim/); this adds the desktop entry and the icon and
# makes `cpack` build a .deb that depends on Debian's Qt 6 packages.

install(FILES ${PROJECT_SOURCE_DIR}/res/vorn.desktop ${PROJECT_SOURCE_DIR}/res/vorn-station.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
        RENAME vorn.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "vorn")
set(CPACK_PACKAGE_CONTACT "vorn maintainers <vorn@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for a personal GPS tracker")
set(CPACK_PACKAGE_DESCRIPTION "Reads and writes the parameters of a personal GPS tracker over a serial line, \
page by page, and exports and replays them as setting files (vorn, the GUI; vornctl, the command line; \
vorn-sim, a simulated tracker).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://localhost/vorn")
# The Qt libraries by their Debian names. The xcb platform plugin lives in
# qt6-qpa-plugins, which no binary links, yet without it the window cannot
# open. Where dpkg-shlibdeps is available it derives the library list (Qt, C
# and C++ runtime) from the binaries themselves.
find_program(VORN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VORN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4)")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4), qt6-qpa-plugins (>= 6.4)")
endif()

# The station's record store: Qt loads its SQL drivers as plugins, which no
# binary links.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6sql6-sqlite (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql (>= 6.4)")

include(CPack)
