# Builds the outer project of outer/, which holds tessel as a subproject,
# and checks that tessel stays out of its way: the configure needs no
# GoogleTest (finding it is disabled), the outer build type stays unset,
# ctest runs only the outer project's tests, the install puts in only the
# outer project's files, and there is no CPack setup. tessel builds its
# library and its three programs there, and no manual page.
# Run with cmake -P, given TESSEL_SOURCE_DIR, WORK_DIR, GENERATOR,
# CXX_COMPILER and C_COMPILER.
cmake_minimum_required(VERSION 3.20)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(build ${WORK_DIR}/build)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

run("configuring the outer project"
  ${CMAKE_COMMAND} -E env --unset=CMAKE_BUILD_TYPE
  ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/outer -B ${build} -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER=${C_COMPILER}
  -DTESSEL_SOURCE_DIR=${TESSEL_SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)

file(STRINGS ${build}/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type MATCHES "^CMAKE_BUILD_TYPE:[A-Z]*=$")
  message(FATAL_ERROR "the outer build type was set: ${build_type}")
endif()
if(EXISTS ${build}/CPackConfig.cmake)
  message(FATAL_ERROR "tessel set up CPack in the outer project")
endif()

cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
run("building the outer project" ${CMAKE_COMMAND} --build ${build} -j ${jobs})

# What tessel builds there: the library and the three programs.
foreach(file libtessel_core.a tessel.f3d tessel.f3dex tessel.f3dex2)
  if(NOT EXISTS ${build}/tessel/${file})
    message(FATAL_ERROR "the outer build has no tessel/${file}")
  endif()
endforeach()
file(GLOB built_man_pages ${build}/tessel/man/*)
if(built_man_pages)
  message(FATAL_ERROR "tessel built manual pages in the outer project: ${built_man_pages}")
endif()

run("listing the outer tests" ${CMAKE_CTEST_COMMAND} --test-dir ${build} -N)
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" tests "${output}")
if(NOT tests MATCHES "^Test +#1: outer_list;Test +#2: outer_tool$")
  message(FATAL_ERROR "the outer ctest runs other tests than its own:\n${output}")
endif()
run("running the outer tests" ${CMAKE_CTEST_COMMAND} --test-dir ${build} --output-on-failure)

run("installing the outer project" ${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
if(NOT installed STREQUAL "bin/outer_list")
  message(FATAL_ERROR "the outer install holds more than its own program: ${installed}")
endif()
