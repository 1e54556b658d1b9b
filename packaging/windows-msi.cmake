# Makes the Windows installer of a console build with Debian's wixl (see
# windows/zaro-hangman.wxs), the same bytes whoever builds it, and when: every
# file and the installer's own summary take the source's time (wixl runs under
# faketime), and every code in it is derived from the version, never random.
# Run as: cmake -DEXE=zaro-hangman.exe -DICO=zaro-hangman.ico -DREADME=README.txt
#   -DLICENSE=LICENSE -DWXS=zaro-hangman.wxs -DARCH=x64|x86 -DVERSION=2008.4
#   -DOUT=name.msi -DDATE=seconds -P windows-msi.cmake
include(${CMAKE_CURRENT_LIST_DIR}/windows/texts.cmake)

# Windows Installer reads a version's first field as at most 255, so the
# game's year.release becomes (year - 2000).release.0: 2008.4 is 8.4.0, and
# every later release is a higher version, an upgrade, until the year 2255.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)$" matched "${VERSION}")
if(NOT matched OR CMAKE_MATCH_1 LESS 2000 OR CMAKE_MATCH_1 GREATER 2255)
  message(FATAL_ERROR "no Windows Installer version for ${VERSION}")
endif()
math(EXPR major "${CMAKE_MATCH_1} - 2000")
set(msi_version "${major}.${CMAKE_MATCH_2}.0")

# The codes: each one a name-based UUID under the game's UpgradeCode, so a
# version and architecture always get the same ones.
set(upgrade_code 6D1C5A2E-0B7F-4C2A-9A53-2F4E8D1B7C60)
function(code name out)
  string(UUID uuid NAMESPACE ${upgrade_code} NAME "${name}" TYPE SHA1 UPPER)
  set(${out} ${uuid} PARENT_SCOPE)
endfunction()
code("product ${msi_version} ${ARCH}" product)
code("package ${msi_version} ${ARCH}" package)
# A component keeps its code from version to version: it names a file's place.
foreach(component Game Readme Licence Shortcut)
  code("component ${component} ${ARCH}" ${component})
endforeach()

set(stage "${OUT}.files")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/files")
file(COPY "${EXE}" "${ICO}" DESTINATION "${stage}/files")
with_crlf("${README}" "${stage}/files/README.txt")
with_crlf("${LICENSE}" "${stage}/files/LICENSE.txt")
file(GLOB staged "${stage}/files/*")
execute_process(COMMAND touch "--date=@${DATE}" ${staged} COMMAND_ERROR_IS_FATAL ANY)

get_filename_component(ico_name "${ICO}" NAME)
set(at_source_time ${CMAKE_COMMAND} -E env FAKETIME_FMT=%s TZ=UTC faketime -f "@${DATE}")
file(REMOVE "${OUT}")
# wixl takes the files' paths relative to where it runs.
execute_process(
  COMMAND ${at_source_time} wixl -a ${ARCH} -D Arch=${ARCH} -D Version=${msi_version}
          -D ProductCode=${product} -D GameGuid=${Game} -D ReadmeGuid=${Readme}
          -D LicenceGuid=${Licence} -D ShortcutGuid=${Shortcut} -D Icon=files/${ico_name}
          -D Files=files -o "${OUT}" "${WXS}"
  WORKING_DIRECTORY "${stage}"
  COMMAND_ERROR_IS_FATAL ANY)
# wixl gives the package a random code: it becomes the version's own.
execute_process(
  COMMAND ${at_source_time} msibuild "${OUT}" -s "ZARO BC Hangman" "ZARO BC Hangman contributors"
          "${ARCH};1033" "{${package}}"
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
