# Windows Installer reads a version's first field as at most 255, so the
# game's year.release becomes (year - 2000).release.0, and every later
# release is a higher version, an upgrade, until the year 2255.
# msi_version(VERSION OUT); or run as cmake -DVERSION=... -P msi-version.cmake,
# which prints it.
function(msi_version version out)
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)$" matched "${version}")
  if(NOT matched OR CMAKE_MATCH_1 LESS 2000 OR CMAKE_MATCH_1 GREATER 2255)
    message(FATAL_ERROR "no Windows Installer version for ${version}")
  endif()
  math(EXPR major "${CMAKE_MATCH_1} - 2000")
  set(${out} "${major}.${CMAKE_MATCH_2}.0" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  msi_version("${VERSION}" printed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${printed}")
endif()
