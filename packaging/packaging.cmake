# Installing and packing on Linux: the game in the games directory, its manual
# page and documents compressed as Debian wants them, the desktop entry, icons
# and AppStream metainfo that menus and software centres find it by, a .deb
# made by CPack (or, with HANGMAN_RPM, an RPM), and, where asked for, the
# whole release set (release.cmake).

include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/packaging/facts.cmake)
option(HANGMAN_RPM "Pack an RPM, laid out as RPM systems have it, instead of a .deb" OFF)
if(HANGMAN_RPM)
  set(CMAKE_INSTALL_GAMESDIR bin CACHE PATH "Where the game goes, under the prefix")
else()
  set(CMAKE_INSTALL_GAMESDIR games CACHE PATH "Where the game goes, under the prefix")
endif()
set(HANGMAN_PACKAGE_DIR "" CACHE PATH "Where finished packages are copied to")
option(HANGMAN_RELEASE "Also build the rest of the release set: Windows zips, static tarballs, arm64 .deb, RPMs, MSIs" OFF)

set(maintainer "ZARO BC Hangman maintainers <hangman@example.org>")
set(man_page ${PROJECT_BINARY_DIR}/zaro-hangman.6.gz)
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
# The manual page names the version that project() gives.
configure_file(doc/zaro-hangman.6.in ${PROJECT_BINARY_DIR}/zaro-hangman.6 @ONLY)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_BINARY_DIR}/zaro-hangman.6 -DOUT=${man_page}
          -P ${PROJECT_SOURCE_DIR}/packaging/gzip.cmake
  DEPENDS ${PROJECT_BINARY_DIR}/zaro-hangman.6 packaging/gzip.cmake
  VERBATIM)
# Each package's changelog, and the metainfo's releases, come from CHANGELOG.md.
function(changelog format out)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DFORMAT=${format} -DIN=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUT=${out}
            -DPACKAGE=zaro-hangman "-DMAINTAINER=${maintainer}" -DAPP_ID=${HANGMAN_APP_ID}
            -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/linux/metainfo.xml.in
            -P ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake
    DEPENDS CHANGELOG.md packaging/changelog.cmake packaging/gzip.cmake packaging/linux/metainfo.xml.in
    VERBATIM)
endfunction()
set(metainfo ${PROJECT_BINARY_DIR}/${HANGMAN_APP_ID}.metainfo.xml)
set(rpm_changelog ${PROJECT_BINARY_DIR}/rpm-changelog)
changelog(debian ${changelog})
changelog(appstream ${metainfo})
changelog(rpm ${rpm_changelog})

# The icons are drawn by the page's own icon drawing (web/tools/icon.mjs), at the
# sizes of the hicolor theme; that takes Node.js, which a player building the
# game alone may not have: then the game is installed without them.
set(icons "")
find_program(HANGMAN_NODE node)
if(HANGMAN_NODE)
  foreach(size IN LISTS HANGMAN_ICON_SIZES)
    set(icon ${PROJECT_BINARY_DIR}/icons/${size}/zaro-hangman.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
      COMMAND ${HANGMAN_NODE} ${PROJECT_SOURCE_DIR}/web/tools/icon.mjs ${size} ${icon}
      DEPENDS web/tools/icon.mjs
      VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
elseif(HANGMAN_PACKAGE_DIR)
  message(FATAL_ERROR "Node.js (Debian package: nodejs) draws the packages' icons")
else()
  message(NOTICE "node is not installed (Debian package: nodejs): the game installs without its icons")
endif()
add_custom_target(documents ALL DEPENDS ${man_page} ${changelog} ${metainfo} ${rpm_changelog} ${icons})

install(TARGETS zaro-hangman RUNTIME DESTINATION ${CMAKE_INSTALL_GAMESDIR})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/linux/zaro-hangman.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
if(HANGMAN_RPM)
  # The RPM's own changelog is in its header; the licence goes where %license puts it.
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/licenses/zaro-hangman)
else()
  install(FILES packaging/debian/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zaro-hangman)
set(CPACK_PACKAGE_VENDOR "ZARO BC Hangman")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guess the surnames of ZARO basketball players")
set(CPACK_PACKAGE_DESCRIPTION "\
A word-guessing game for the text console. The words are the surnames of
the 189 players of the ZARO basketball club. Guess one character at a
time; five wrong guesses and you are hanged. A player found earns 10
points, or 30 when found without a single wrong guess.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hangman.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A cross build for 64-bit ARM packs for arm64, its libraries found through
# Debian's multiarch (libc6:arm64 and the like installed).
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
if(HANGMAN_RPM)
  set(CPACK_GENERATOR RPM)
  include(${PROJECT_SOURCE_DIR}/packaging/rpm/rpm.cmake)
endif()
# Every file in the package gets the source's time, whatever the clock says.
set(CPACK_HANGMAN_SOURCE_DATE ${HANGMAN_SOURCE_DATE})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack-project.cmake)
set(msi_facts "")
if(HANGMAN_RELEASE)
  include(${PROJECT_SOURCE_DIR}/packaging/release.cmake)
  # Made last, the amd64 .deb completes the set, and SHA256SUMS lists it all.
  set(CPACK_HANGMAN_RELEASE_FILES ${release_files})
endif()
if(HANGMAN_PACKAGE_DIR)
  set(CPACK_HANGMAN_PACKAGE_DIR ${HANGMAN_PACKAGE_DIR})  # CPack sees only CPACK_ variables
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/copy-packages.cmake)
endif()
include(CPack)
write_facts("${msi_facts}")
