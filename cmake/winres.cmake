# The Windows resources of a program: the icon (res/vorn.ico) and a version
# resource with the project's version. Nothing elsewhere.
#   vorn_windows_resources(TARGET "File description")
function(vorn_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(VORN_RC_ICON "${PROJECT_SOURCE_DIR}/res/vorn.ico")
  set(VORN_RC_NAME "${target}")
  set(VORN_RC_DESCRIPTION "${description}")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/res/vorn.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
endfunction()
