# Read by CPack before it packs: the archives take the source's time for
# every member (CPack follows SOURCE_DATE_EPOCH), not the clock's, and not a
# time the user may have set.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_HANGMAN_SOURCE_DATE}")
