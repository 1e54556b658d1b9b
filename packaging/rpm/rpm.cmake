# The RPM: the same game and files as the .deb, laid out as RPM systems have
# them (the game in /usr/bin, the licence under /usr/share/licenses), its
# dependencies found by rpm's own generator, and the same bytes from every
# build of the same source.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Games")
set(CPACK_RPM_PACKAGE_URL "https://hangman.example.org")
set(CPACK_RPM_PACKAGE_SUMMARY "Guess the surnames of ZARO basketball players")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
set(CPACK_RPM_PACKAGE_AUTOREQPROV ON)
set(CPACK_RPM_USER_FILELIST "%license /usr/share/licenses/zaro-hangman/LICENSE")
# The directories that the system's own packages own.
set(owned /usr/share/applications /usr/share/metainfo /usr/share/licenses /usr/share/man /usr/share/man/man6
          /usr/share/icons /usr/share/icons/hicolor)
foreach(size IN LISTS HANGMAN_ICON_SIZES)
  list(APPEND owned /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${owned})
# The packager, and no build-id links (a Fedora convention that would tie
# the package to one build's linker notes). The build's time and host are the source's and a fixed name, and no file is
# newer than the source, so two builds give the same bytes.
set(rpm_defines
  "%define packager ${maintainer}"
  "%define _build_id_links none"
  "%define use_source_date_epoch_as_buildtime 1"
  "%define clamp_mtime_to_source_date_epoch 1"
  "%define _buildhost reproducible")
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_RPM_PACKAGE_ARCHITECTURE aarch64)
  # rpm strips with the host's strip, which cannot read the other architecture.
  list(APPEND rpm_defines "%define __strip aarch64-linux-gnu-strip")
endif()
list(JOIN rpm_defines "\n" CPACK_RPM_SPEC_MORE_DEFINE)
