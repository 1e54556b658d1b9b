# Packs a Windows console build with its README and licence, both with CR LF
# line ends as Windows editors expect, as a zip that is the same bytes whoever
# packs it, and when: names sorted, every time the source's, no owner or other
# extra field (zip -X).
# Run as: cmake -DEXE=zaro-hangman.exe -DREADME=README.txt -DLICENSE=LICENSE
#   -DOUT=name.zip -DDATE=seconds -P windows-zip.cmake

include(${CMAKE_CURRENT_LIST_DIR}/windows/texts.cmake)

set(stage "${OUT}.files")
set(names LICENSE.txt README.txt zaro-hangman.exe)
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
file(COPY "${EXE}" DESTINATION "${stage}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
with_crlf("${README}" "${stage}/README.txt")
with_crlf("${LICENSE}" "${stage}/LICENSE.txt")
file(CHMOD "${stage}/README.txt" "${stage}/LICENSE.txt" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE "${OUT}")
execute_process(COMMAND touch "--date=@${DATE}" ${names} WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
# A zip keeps local times: in UTC they are the same everywhere.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -9 -q "${OUT}" ${names}
  WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
