# The build date of the usage text. By default the time and date of
# compiling; when SOURCE_DATE_EPOCH is set (or, in a package build, taken
# from the last commit), that time in UTC, so that two builds of one
# commit give the same bytes. Sets TESSEL_BUILD_TIME and TESSEL_BUILD_DATE
# to C expressions for "main/version.h".
if(TESSEL_PACKAGE_BUILD AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_program(TESSEL_GIT git)
  if(TESSEL_GIT)
    execute_process(COMMAND ${TESSEL_GIT} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
  endif()
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "A package build takes its build date from SOURCE_DATE_EPOCH or from the last "
      "commit: set SOURCE_DATE_EPOCH (seconds since 1970) outside a git checkout.")
  endif()
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(TESSEL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP time "%H:%M:%S" UTC)
  string(TIMESTAMP month "%m" UTC)
  string(TIMESTAMP day "%d" UTC)
  string(TIMESTAMP year "%Y" UTC)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month "${month} - 1")
  list(GET months ${month} month)
  string(REGEX REPLACE "^0" " " day "${day}")
  set(TESSEL_BUILD_TIME "\"${time}\"")
  set(TESSEL_BUILD_DATE "\"${month} ${day} ${year}\"")
else()
  unset(TESSEL_SOURCE_DATE_EPOCH)
  set(TESSEL_BUILD_TIME __TIME__)
  set(TESSEL_BUILD_DATE __DATE__)
endif()
