# Packs a static Linux build with its manual page, README and licence in one
# folder, and under share/ the desktop entry, icons and metainfo as a desktop
# finds them (copy share/ into ~/.local/share), as a tarball that is the same
# bytes whoever packs it, and when: names sorted, owner root, every time the
# source's, gzip without name or time.
# Run as: cmake -DEXE=zaro-hangman -DMAN=zaro-hangman.6 -DREADME=README.md
#   -DLICENSE=LICENSE -DDESKTOP=zaro-hangman.desktop -DMETAINFO=id.metainfo.xml
#   -DICONS=folder-of-SIZE/zaro-hangman.png -DFOLDER=name -DOUT=name.tar.gz
#   -DDATE=seconds -P linux-tarball.cmake

set(stage "${OUT}.files")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/${FOLDER}")
file(COPY "${EXE}" DESTINATION "${stage}/${FOLDER}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(readable FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY "${MAN}" "${README}" "${LICENSE}" DESTINATION "${stage}/${FOLDER}" ${readable})
set(share "${stage}/${FOLDER}/share")
file(COPY "${DESKTOP}" DESTINATION "${share}/applications" ${readable})
file(COPY "${METAINFO}" DESTINATION "${share}/metainfo" ${readable})
file(GLOB sizes RELATIVE "${ICONS}" "${ICONS}/*")
foreach(size IN LISTS sizes)
  file(COPY "${ICONS}/${size}/zaro-hangman.png" DESTINATION "${share}/icons/hicolor/${size}x${size}/apps"
       ${readable})
endforeach()
execute_process(
  COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner "--mtime=@${DATE}"
          --mode=go-w -cf - "${FOLDER}"
  COMMAND gzip -9n
  WORKING_DIRECTORY "${stage}"
  OUTPUT_FILE "${OUT}"
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
