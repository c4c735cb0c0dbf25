# CPack settings: one Debian package with everything that is installed,
# under /usr.
set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR "tessel developers")
set(TESSEL_PACKAGE_MAINTAINER "tessel developers <tessel@tessel-n64.dev>"
  CACHE STRING "Maintainer of the Debian package, as: name <address>")
set(CPACK_PACKAGE_CONTACT ${TESSEL_PACKAGE_MAINTAINER})

# The changelog that Debian wants of a package without a Debian revision:
# one entry for this version, dated when the build was configured (or at
# SOURCE_DATE_EPOCH, which a package build takes from the last commit),
# compressed as the manual page.
if(TESSEL_GZIP)
  string(TIMESTAMP TESSEL_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(changelog ${PROJECT_BINARY_DIR}/doc/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${changelog} @ONLY)
  add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${TESSEL_GZIP} -9nfk ${changelog}
    DEPENDS ${changelog}
    COMMENT "Compressing the changelog")
  add_custom_target(tessel_changelog ALL DEPENDS ${changelog}.gz)
  install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disassembler for Nintendo 64 display lists")
set(CPACK_PACKAGE_DESCRIPTION
  "tessel.f3d, tessel.f3dex and tessel.f3dex2 read Fast3D, F3DEX and F3DEX2
display-list commands from a file, a pipe or hex digits on their command
line and print C source with the GBI macros that
rebuild them byte for byte. The package also holds the static library,
its embedding header and a CMake package (find_package(tessel)).")
if(TARGET tessel.texture)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "
tessel.texture turns the bytes of a texture into a PNG picture and a
picture back into exactly those bytes.")
endif()
if(TESSEL_PYTHON_BUILT)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "
The Python module tessel gives the listings and the models as data.")
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(TESSEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(TESSEL_FILE file)
if(TESSEL_DPKG_SHLIBDEPS AND TESSEL_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
  if(TESSEL_HAVE_PNG)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libpng16-16")
  endif()
endif()
# With PNG pictures the static library links with libpng, and the CMake
# package finds it: a program that embeds tessel builds with libpng-dev.
# The shared libraries that the programs use come from dpkg-shlibdeps.
if(TESSEL_HAVE_PNG)
  if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libpng-dev")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpng-dev")
  endif()
endif()
# Run by cpack. The time of the files in the package is the build date:
# with SOURCE_DATE_EPOCH set when the build was configured (or taken from
# the last commit in a package build), cpack gets it too, so that two
# builds of one commit give the same package. A package made from a build
# that is no package build gets a warning.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/tessel_cpack.cmake)
set(cpack_code "")
if(DEFINED TESSEL_SOURCE_DATE_EPOCH)
  string(APPEND cpack_code "set(ENV{SOURCE_DATE_EPOCH} ${TESSEL_SOURCE_DATE_EPOCH})\n")
endif()
if(NOT TESSEL_PACKAGE_BUILD)
  string(APPEND cpack_code "message(WARNING \"This build is not a package build: configure it with \"
  \"-DTESSEL_PACKAGE_BUILD=ON for the distribution's hardening flags and a build date that \"
  \"does not change from build to build.\")\n")
endif()
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "${cpack_code}")
include(CPack)
