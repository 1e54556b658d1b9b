# Run by CPack after it has packed: copies the packages where releases are
# kept, and, for the whole release set, writes SHA256SUMS for `sha256sum -c`.
file(COPY ${CPACK_PACKAGE_FILES} DESTINATION "${CPACK_HANGMAN_PACKAGE_DIR}")
if(CPACK_HANGMAN_RELEASE_FILES)
  set(sums "")
  foreach(name IN LISTS CPACK_HANGMAN_RELEASE_FILES)
    file(SHA256 "${CPACK_HANGMAN_PACKAGE_DIR}/${name}" sum)
    string(APPEND sums "${sum}  ${name}\n")
  endforeach()
  file(WRITE "${CPACK_HANGMAN_PACKAGE_DIR}/SHA256SUMS" "${sums}")
endif()
