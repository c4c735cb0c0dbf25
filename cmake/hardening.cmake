# The distribution's hardening flags for a package build: those that
# dpkg-buildflags gives with every hardening feature on (fortify, stack
# protector, relro, bindnow and the rest), less its debugging and
# optimisation options, which the build type chooses.
find_program(TESSEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TESSEL_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "A package build takes its hardening flags from dpkg-buildflags: install the "
    "package dpkg-dev, or configure with -DTESSEL_PACKAGE_BUILD=OFF.")
endif()

function(tessel_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
    ${TESSEL_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-g[0-9a-z]*$|^-O[0-9a-z]*$|^-ffile-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

# The C flags are the C++ flags, and the C compiler only builds tests.
tessel_buildflags(CPPFLAGS cppflags)
tessel_buildflags(CXXFLAGS cxxflags)
tessel_buildflags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
# The build folder's and the source folder's paths stay out of the
# objects, so that every folder builds the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
string(JOIN " " all_flags ${cppflags} ${cxxflags} ${ldflags})
message(STATUS "Package build: hardening flags ${all_flags}")
