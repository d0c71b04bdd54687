# Desktop integration and the Debian package. The executables install
# themselves (app/, cli/, sim/); this adds the desktop entries, the setting
# file type and the icons and makes `cpack` build a .deb that depends on
# Debian's Qt 6 packages. Its version is the project's (CPack takes
# PROJECT_VERSION, as the man pages and the changelog do); the build flags
# are in buildflags.cmake.

install(FILES ${PROJECT_SOURCE_DIR}/res/vorn.desktop ${PROJECT_SOURCE_DIR}/res/vorn-station.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Setting files named *.vorn.txt have a type of their own, so the desktop
# offers vorn for them and not for every text file.
install(FILES ${PROJECT_SOURCE_DIR}/res/vorn-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vorn.xml)
# The icon: drawn as a vector for every large size, and as the 32x32 drawing
# (its file keeps the name the resources use) with its smaller sizes. No
# size is scaled up from the drawing.
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/vorn.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME vorn.png)
foreach(size 16 22 24)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vorn.png)
endforeach()

# Man pages: one groff source each in doc/, given the version and
# compressed as Debian wants them.
find_program(VORN_GZIP gzip REQUIRED)
set(VORN_MAN_PAGES)
foreach(page vorn vornctl vorn-sim)
  configure_file(${PROJECT_SOURCE_DIR}/doc/${page}.1.in ${CMAKE_BINARY_DIR}/doc/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/${page}.1.gz
    COMMAND ${VORN_GZIP} -9nc ${CMAKE_BINARY_DIR}/doc/${page}.1 > ${CMAKE_BINARY_DIR}/doc/${page}.1.gz
    DEPENDS ${CMAKE_BINARY_DIR}/doc/${page}.1 ${PROJECT_SOURCE_DIR}/doc/${page}.1.in
    VERBATIM)
  list(APPEND VORN_MAN_PAGES ${CMAKE_BINARY_DIR}/doc/${page}.1.gz)
endforeach()
add_custom_target(vorn-man ALL DEPENDS ${VORN_MAN_PAGES})
install(FILES ${VORN_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Bash completion where bash-completion loads it on demand.
install(FILES ${PROJECT_SOURCE_DIR}/doc/vornctl.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME vornctl)

# The udev rule doctor recommends (the logged-in user's access to USB serial
# adapters; ModemManager leaves the bridges alone).
# udev reads /usr/lib/udev/rules.d; other prefixes keep it under lib/.
install(FILES ${PROJECT_SOURCE_DIR}/res/60-vorn.rules DESTINATION lib/udev/rules.d)

# Debian wants a copyright file and a changelog in the package's doc folder.
configure_file(${PROJECT_SOURCE_DIR}/doc/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${VORN_GZIP} -9nc ${CMAKE_BINARY_DIR}/doc/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
  VERBATIM)
add_custom_target(vorn-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "vorn")
set(CPACK_PACKAGE_CONTACT "vorn maintainers <vorn@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for a personal GPS tracker")
set(CPACK_PACKAGE_DESCRIPTION "Reads and writes the parameters of a personal GPS tracker over a serial\n\
line, page by page, and exports and replays them as setting files (vorn,\n\
the GUI; vornctl, the command line; vorn-sim, a simulated tracker).")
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
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4), qt6-qpa-plugins (>= 6.4), libsqlite3-0")
endif()

# The station's record store: Qt loads its SQL drivers as plugins, which no
# binary links.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6sql6-sqlite (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql (>= 6.4)")

include(CPack)
