# Run by CPack after it has packed: copies the packages where releases are kept.
file(COPY ${CPACK_PACKAGE_FILES} DESTINATION "${CPACK_HANGMAN_PACKAGE_DIR}")
