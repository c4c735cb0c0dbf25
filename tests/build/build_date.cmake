# The build date that cmake/build_date.cmake gives the usage text: at
# SOURCE_DATE_EPOCH, in UTC, as hh:mm:ss and Mmm dd yyyy with the day
# padded by a blank, as the compiler's own __TIME__ and __DATE__ are; the
# compiler's when it is not set. Run with cmake -P, given TESSEL_SOURCE_DIR.
cmake_minimum_required(VERSION 3.20)
set(PROJECT_SOURCE_DIR ${TESSEL_SOURCE_DIR})
set(TESSEL_PACKAGE_BUILD OFF)

function(expect epoch time date)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  include(${TESSEL_SOURCE_DIR}/cmake/build_date.cmake)
  if(NOT TESSEL_BUILD_TIME STREQUAL "\"${time}\"" OR NOT TESSEL_BUILD_DATE STREQUAL "\"${date}\""
     OR NOT TESSEL_SOURCE_DATE_EPOCH STREQUAL epoch)
    message(FATAL_ERROR "SOURCE_DATE_EPOCH=${epoch} gives ${TESSEL_BUILD_TIME} ${TESSEL_BUILD_DATE}, "
      "not \"${time}\" \"${date}\"")
  endif()
endfunction()

expect(0 "00:00:00" "Jan  1 1970")
expect(1700000000 "22:13:20" "Nov 14 2023")
expect(951825599 "11:59:59" "Feb 29 2000")
expect(1798761599 "23:59:59" "Dec 31 2026")

unset(ENV{SOURCE_DATE_EPOCH})
include(${TESSEL_SOURCE_DIR}/cmake/build_date.cmake)
if(NOT TESSEL_BUILD_TIME STREQUAL "__TIME__" OR NOT TESSEL_BUILD_DATE STREQUAL "__DATE__"
   OR DEFINED TESSEL_SOURCE_DATE_EPOCH)
  message(FATAL_ERROR "without SOURCE_DATE_EPOCH: ${TESSEL_BUILD_TIME} ${TESSEL_BUILD_DATE}")
endif()
