# The distribution's hardening flags for the build that gets packaged:
# dpkg-buildflags with every hardening feature (fortified functions, stack
# protector, format checks, relro and bindnow), as Debian builds its own
# packages. Included before any target is defined, so every program and
# library gets them. Left out where they do not fit: debug builds
# (_FORTIFY_SOURCE needs optimisation), the sanitizer and fuzzing builds, and
# the Windows compile check.
option(VORN_DISTRO_FLAGS "Compile and link with the distribution's hardening flags (dpkg-buildflags)" ON)

set(VORN_DISTRO_FLAGS_APPLIED OFF)
if(VORN_DISTRO_FLAGS AND VORN_PLATFORM STREQUAL "Linux"
   AND NOT (VORN_SANITIZE OR VORN_FUZZ OR VORN_TSAN)
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(VORN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(VORN_DPKG_BUILDFLAGS)
    set(_vorn_flags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${VORN_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE _vorn_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE _vorn_status)
      if(NOT _vorn_status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
      endif()
    endforeach()
    # The prefix map names the checkout's own path, which would make every
    # compile unique to one folder and defeat the compiler cache across
    # checkouts (CI builds a fresh clone); the hardening flags stay.
    string(REGEX REPLACE "-f(file|debug)-prefix-map=[^ ]*" "" _vorn_CXXFLAGS "${_vorn_CXXFLAGS}")
    string(APPEND CMAKE_CXX_FLAGS " ${_vorn_CPPFLAGS} ${_vorn_CXXFLAGS}")
    foreach(kind EXE SHARED MODULE)
      string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${_vorn_LDFLAGS}")
    endforeach()
    set(VORN_DISTRO_FLAGS_APPLIED ON)
    message(STATUS "Distribution build flags: ${_vorn_CPPFLAGS} ${_vorn_CXXFLAGS} ${_vorn_LDFLAGS}")
  endif()
endif()
