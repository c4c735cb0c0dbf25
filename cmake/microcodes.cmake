# The programs, from the list of microcodes in <tessel/microcodes.h>: for
# each line with a program, its name in TESSEL_PROGRAMS and the microcode
# it lists in TESSEL_PROGRAM_MICROCODE_<program>.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/tessel/microcodes.h microcode_lines
  REGEX "^ *MICROCODE\\(")
# The backslashes that continue the lines would keep them together.
string(REPLACE "\\" "" microcode_lines "${microcode_lines}")
set(TESSEL_PROGRAMS)
foreach(line IN LISTS microcode_lines)
  if(line MATCHES "^ *MICROCODE\\(([a-z0-9_]+),.*\"(tessel\\.[a-z0-9_]+)\"")
    list(APPEND TESSEL_PROGRAMS ${CMAKE_MATCH_2})
    set(TESSEL_PROGRAM_MICROCODE_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/tessel/microcodes.h)
