# Configures tessel with stand-ins for valgrind and checks what is
# registered: with one that fails to start, as a valgrind without the files
# it needs does, no valgrind test and a line in the configure output that
# says why; with one that runs its program, the valgrind tests.
# Run with cmake -P, given TESSEL_SOURCE_DIR, WORK_DIR, GENERATOR,
# CXX_COMPILER and C_COMPILER.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(startup_error "valgrind: Fatal error at startup: a function redirection which is mandatory for this platform-tool combination cannot be set up")
file(WRITE ${WORK_DIR}/failing "#!/bin/sh\necho '${startup_error}' >&2\nexit 1\n")
# Runs the program after valgrind's options, without checking it.
file(WRITE ${WORK_DIR}/running "#!/bin/sh\nwhile [ \"\${1#-}\" != \"$1\" ]; do shift; done\nexec \"$@\"\n")
file(CHMOD ${WORK_DIR}/failing ${WORK_DIR}/running PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The configure output and the number of valgrind tests registered with
# the stand-in named.
function(configure_with stand_in output_var count_var)
  set(build ${WORK_DIR}/build-${stand_in})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${TESSEL_SOURCE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DTESSEL_VALGRIND=${WORK_DIR}/${stand_in} -DTESSEL_INSTALL=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring with the ${stand_in} stand-in failed (${status}):\n${output}")
  endif()
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} -N -L valgrind
    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT listed MATCHES "Total Tests: ([0-9]+)")
    message(FATAL_ERROR "ctest -N -L valgrind failed with the ${stand_in} stand-in:\n${listed}")
  endif()
  set(${output_var} "${output}" PARENT_SCOPE)
  set(${count_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

configure_with(failing output count)
if(NOT count EQUAL 0)
  message(FATAL_ERROR "${count} valgrind tests registered with a valgrind that fails to start")
endif()
string(FIND "${output}" "valgrind tests left out: ${WORK_DIR}/failing failed on a trivial program (status 1): ${startup_error}" at)
if(at LESS 0)
  message(FATAL_ERROR "the configure output does not say why the valgrind tests are left out:\n${output}")
endif()

configure_with(running output count)
if(count EQUAL 0)
  message(FATAL_ERROR "no valgrind test registered with a valgrind that runs its program:\n${output}")
endif()
if(output MATCHES "valgrind tests left out")
  message(FATAL_ERROR "valgrind tests left out with a valgrind that runs its program:\n${output}")
endif()
