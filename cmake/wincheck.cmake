# Turns the compile database of a build configured with VORN_PLATFORM=Windows
# into one line per program source for the Windows compile check:
#   <directory> TAB <source> TAB <flags>
# Tests, fuzz targets and generated sources (moc, rcc) are left out.
#   cmake -DDATABASE=compile_commands.json -DSOURCE_DIR=... -DOUTPUT=... -P wincheck.cmake
file(READ "${DATABASE}" json)
string(JSON count LENGTH "${json}")
file(WRITE "${OUTPUT}" "")
if(count EQUAL 0)
  return()
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON source GET "${json}" ${i} file)
  string(JSON directory GET "${json}" ${i} directory)
  string(JSON command GET "${json}" ${i} command)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${source}")
  if(rel MATCHES "^\\.\\./" OR rel MATCHES "^(tests|fuzz|bench|build[^/]*)/")
    continue()
  endif()
  # The compiler, the output and the source go; the flags stay.
  # (REGEX REPLACE would apply "^" again after every match.)
  string(REGEX MATCH "^[^ ]+ (.*)$" _ "${command}")
  set(flags "${CMAKE_MATCH_1}")
  string(REGEX REPLACE " -o [^ ]+" "" flags "${flags}")
  string(REGEX REPLACE " -c [^ ]+" "" flags "${flags}")
  string(REPLACE "-std=gnu++20" "-std=c++20" flags "${flags}")
  string(REPLACE " -fPIC" "" flags "${flags}")
  file(APPEND "${OUTPUT}" "${directory}\t${source}\t${flags}\n")
endforeach()
