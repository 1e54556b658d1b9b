# Packs a Windows console build with its README and licence, both with CR LF
# line ends as Windows editors expect.
# Run as: cmake -DEXE=zaro-hangman.exe -DREADME=README.txt -DLICENSE=LICENSE
#   -DOUT=name.zip -P windows-zip.cmake

function(with_crlf in out)
  file(READ "${in}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()

set(stage "${OUT}.files")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
file(COPY "${EXE}" DESTINATION "${stage}")
with_crlf("${README}" "${stage}/README.txt")
with_crlf("${LICENSE}" "${stage}/LICENSE.txt")
file(REMOVE "${OUT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUT}" --format=zip zaro-hangman.exe README.txt LICENSE.txt
  WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
