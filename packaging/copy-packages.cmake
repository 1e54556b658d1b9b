# Run by CPack after it has packed: copies the packages where releases are
# kept, and, for the whole release set, writes SHA256SUMS for `sha256sum -c`.

# CPack gives the members of a .deb's ar archive the modes its temporary files
# had, so the builder's umask; they become 100644, as dpkg-deb writes them.
# Once a CPack writes 100644 itself, this is a no-op: to tell, pack with
# `umask 002` and look at the members' modes (`ar tv` on the .deb) with this
# call taken out; ci/release builds under both umasks and compares the bytes.
function(fix_ar_modes deb)
  file(SIZE "${deb}" size)
  set(at 8)  # past "!<arch>\n"
  while(at LESS size)
    math(EXPR size_at "${at} + 48")
    file(READ "${deb}" member_size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_at "${at} + 40")
    execute_process(
      COMMAND printf "100644  "
      COMMAND dd "of=${deb}" bs=1 seek=${mode_at} conv=notrunc status=none
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    fix_ar_modes("${package}")
  endif()
endforeach()
file(COPY ${CPACK_PACKAGE_FILES} DESTINATION "${CPACK_HANGMAN_PACKAGE_DIR}")
if(CPACK_HANGMAN_RELEASE_FILES)
  set(sums "")
  foreach(name IN LISTS CPACK_HANGMAN_RELEASE_FILES)
    file(SHA256 "${CPACK_HANGMAN_PACKAGE_DIR}/${name}" sum)
    string(APPEND sums "${sum}  ${name}\n")
  endforeach()
  file(WRITE "${CPACK_HANGMAN_PACKAGE_DIR}/SHA256SUMS" "${sums}")
endif()
