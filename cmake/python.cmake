# The Python module tessel, built with pybind11 for one interpreter: the
# package folder tessel/ with the compiled part _tessel, the pure Python
# part and the type stubs, laid out in the build tree as it is installed.
#
# The interpreter is Python_EXECUTABLE; unless it is given, the
# distribution's /usr/bin/python3, whose headers and pybind11 the
# distribution's packages install, ahead of any other python3 on the path.
set(TESSEL_PYTHON_DEFAULT OFF)
if(TESSEL_TOP_LEVEL)
  set(TESSEL_PYTHON_DEFAULT AUTO)
endif()
set(TESSEL_PYTHON ${TESSEL_PYTHON_DEFAULT} CACHE STRING
  "Build the Python module: AUTO when pybind11 and the Python headers are found, ON to require them, OFF")
set_property(CACHE TESSEL_PYTHON PROPERTY STRINGS AUTO ON OFF)

# A module built with the sanitizers loads only into an interpreter
# started with their runtime: the tests preload AddressSanitizer's and
# UndefinedBehaviorSanitizer's; a ThreadSanitizer build leaves the module
# out unless it is asked for.
if(TESSEL_PYTHON STREQUAL AUTO AND TESSEL_SANITIZE_THREADS)
  message(STATUS "The Python module is not built with ThreadSanitizer (TESSEL_PYTHON=ON builds it)")
elseif(NOT TESSEL_PYTHON STREQUAL OFF)
  if(NOT DEFINED Python_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python interpreter the module is built for")
  endif()
  if(TESSEL_PYTHON STREQUAL ON)
    set(python_required REQUIRED)
  endif()
  find_package(Python 3.7 COMPONENTS Interpreter Development.Module ${python_required})
  if(Python_FOUND)
    set(PYBIND11_FINDPYTHON ON)
    find_package(pybind11 2.6 CONFIG ${python_required})
  endif()
  if(Python_FOUND AND pybind11_FOUND)
    set(TESSEL_PYTHON_BUILT ON)
  else()
    message(STATUS "The Python module is not built: it needs pybind11 and the Python headers "
      "(apt-get install pybind11-dev python3-dev on Debian)")
  endif()
endif()

if(TESSEL_PYTHON_BUILT)
  set(TESSEL_PYTHON_PACKAGE_DIR ${PROJECT_BINARY_DIR}/python/tessel)
  file(GLOB python_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/python/*.cpp)
  pybind11_add_module(tessel_python MODULE NO_EXTRAS ${python_sources})
  target_link_libraries(tessel_python PRIVATE tessel_core)
  set_target_properties(tessel_python PROPERTIES OUTPUT_NAME _tessel
    LIBRARY_OUTPUT_DIRECTORY ${TESSEL_PYTHON_PACKAGE_DIR})
  set(TESSEL_PYTHON_FILES __init__.py __init__.pyi py.typed)
  foreach(file ${TESSEL_PYTHON_FILES})
    configure_file(${PROJECT_SOURCE_DIR}/python/tessel/${file} ${TESSEL_PYTHON_PACKAGE_DIR}/${file} COPYONLY)
  endforeach()

  # Where the package goes under the install prefix: the platform library
  # folder that the interpreter's sysconfig names for a prefix, in the
  # scheme of the distribution's own packages where it has one
  # (lib/python3/dist-packages on Debian).
  execute_process(COMMAND ${Python_EXECUTABLE} -c [=[
import sysconfig
scheme = "deb_system" if "deb_system" in sysconfig.get_scheme_names() else "posix_prefix"
path = sysconfig.get_path("platlib", scheme, {"base": "/", "platbase": "/"})
print(path.lstrip("/"), end="")
]=] OUTPUT_VARIABLE python_platlib RESULT_VARIABLE python_status)
  if(NOT python_status EQUAL 0 OR python_platlib STREQUAL "")
    set(python_platlib lib/python3/dist-packages)
  endif()
  set(TESSEL_PYTHON_INSTALL_DIR ${python_platlib} CACHE STRING
    "Where the Python package tessel is installed, relative to the prefix")
endif()

if(TESSEL_PYTHON_BUILT AND TESSEL_INSTALL)
  # The module imports into the interpreter of its minor version only.
  math(EXPR python_next_minor "${Python_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}), python3 (<< ${Python_VERSION_MAJOR}.${python_next_minor})")
  set(python_destination ${TESSEL_PYTHON_INSTALL_DIR}/tessel)
  install(TARGETS tessel_python LIBRARY DESTINATION ${python_destination})
  foreach(file ${TESSEL_PYTHON_FILES})
    install(FILES ${TESSEL_PYTHON_PACKAGE_DIR}/${file} DESTINATION ${python_destination})
  endforeach()
  # A stripped install drops the compilers' .comment and .note from the
  # module as from the programs.
  if(CMAKE_STRIP)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${python_destination}/$<TARGET_FILE_NAME:tessel_python>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
  endif()
endif()
