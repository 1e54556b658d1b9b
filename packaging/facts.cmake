# The facts the build, its packages and their checks share, each written
# here once (the version is project()'s). The shell checks read them from
# facts.sh in the build tree. The AppStream id and the UpgradeCode must never
# change from one release to the next: software centres would see a new
# program, and installers would stop replacing the old version
# (ci/unchanging holds them).
set(HANGMAN_APP_ID org.example.hangman.zaro_hangman)
set(HANGMAN_ICON_SIZES 16 22 24 32 48 64 128 256)  # the hicolor theme's, in pixels
set(HANGMAN_UPGRADE_CODE 6D1C5A2E-0B7F-4C2A-9A53-2F4E8D1B7C60)

# facts.sh, for the checks: `source build/DIR/facts.sh`. `extra` is more
# shell, from the release set (the installer's command).
function(write_facts extra)
  list(JOIN HANGMAN_ICON_SIZES " " sizes)
  file(WRITE ${PROJECT_BINARY_DIR}/facts.sh "\
# Written by the build (packaging/facts.cmake): the facts its checks share.
version=${PROJECT_VERSION}
app_id=${HANGMAN_APP_ID}
icon_sizes=\"${sizes}\"
${extra}")
endfunction()
