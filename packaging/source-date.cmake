# The one time given to every file of a release, so that the same source
# always packs to the same bytes: the last commit's time, or, outside git, the
# date of the newest release in CHANGELOG.md (at midnight UTC).
# Sets HANGMAN_SOURCE_DATE (seconds since 1970).

# Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
function(days_from_civil year month day out)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  if(month GREATER 2)
    math(EXPR shifted "${month} - 3")
  else()
    math(EXPR shifted "${month} + 9")
  endif()
  math(EXPR day_of_year "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

if(NOT HANGMAN_SOURCE_DATE)
  execute_process(
    COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE HANGMAN_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE no_git ERROR_QUIET)
  if(no_git OR NOT HANGMAN_SOURCE_DATE MATCHES "^[0-9]+$")
    file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release
         REGEX "^## [0-9.]+ \\([0-9]+-[0-9]+-[0-9]+\\)" LIMIT_COUNT 1)
    string(REGEX MATCH "([0-9]+)-0*([0-9]+)-0*([0-9]+)" date "${release}")
    days_from_civil(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} days)
    math(EXPR HANGMAN_SOURCE_DATE "${days} * 86400")
  endif()
endif()

