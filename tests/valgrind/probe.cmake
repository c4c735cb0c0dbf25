# Whether valgrind can check the end-to-end cases: found, and able to run
# a trivial program to a clean end. A valgrind that cannot start (for
# instance without the C library's debugging symbols it needs) would fail
# every case; then the configure output says why the cases are left out.
# Sets the variable named by out, and TESSEL_VALGRIND_PROBE to the trivial
# program.
set(TESSEL_VALGRIND_PROBE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/probe.c)

function(tessel_probe_valgrind out)
  set(${out} OFF PARENT_SCOPE)
  find_program(TESSEL_VALGRIND valgrind)
  if(NOT TESSEL_VALGRIND)
    message(STATUS "valgrind tests left out: valgrind was not found")
    return()
  endif()
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/valgrind/probe)
  try_compile(built ${CMAKE_CURRENT_BINARY_DIR}/valgrind/build ${TESSEL_VALGRIND_PROBE_SOURCE}
    COPY_FILE ${probe} OUTPUT_VARIABLE compile_output)
  if(NOT built)
    message(STATUS "valgrind tests left out: the trivial program for valgrind did not compile")
    return()
  endif()
  execute_process(COMMAND ${TESSEL_VALGRIND} --error-exitcode=99 -q ${probe}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
  if(NOT status EQUAL 0)
    string(STRIP "${output}" output)
    string(REGEX REPLACE "\n.*" "" first_line "${output}")
    message(STATUS "valgrind tests left out: ${TESSEL_VALGRIND} failed on a trivial program "
      "(status ${status}): ${first_line}")
    return()
  endif()
  set(TESSEL_VALGRIND_PROBE ${probe} PARENT_SCOPE)
  set(${out} ON PARENT_SCOPE)
endfunction()
