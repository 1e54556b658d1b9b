# Makes the Windows installer of a console build with Debian's wixl (see
# windows/zaro-hangman.wxs), the same bytes whoever builds it, and when: every
# file and the installer's own summary take the source's time (wixl runs under
# faketime), and every code in it is derived from the version, never random.
# Run as: cmake -DEXE=zaro-hangman.exe -DICO=zaro-hangman.ico -DREADME=README.txt
#   -DLICENSE=LICENSE -DWXS=zaro-hangman.wxs -DARCH=x64|x86 -DUPGRADE_CODE=uuid
#   -DVERSION=year.release -DOUT=name.msi -DDATE=seconds -P windows-msi.cmake
# (release.cmake says it once, for the release set and its checks.)
include(${CMAKE_CURRENT_LIST_DIR}/windows/texts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/windows/msi-version.cmake)
msi_version("${VERSION}" msi_version)

# The codes: each one a name-based UUID under the game's UpgradeCode, so a
# version and architecture always get the same ones.
function(code name out)
  string(UUID uuid NAMESPACE ${UPGRADE_CODE} NAME "${name}" TYPE SHA1 UPPER)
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
  COMMAND ${at_source_time} wixl -a ${ARCH} -D Arch=${ARCH} -D Version=${msi_version} -D UpgradeCode=${UPGRADE_CODE}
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
