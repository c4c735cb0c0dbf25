# CPack settings: one Debian package with everything that is installed,
# under /usr.
set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR "tessel developers")
set(CPACK_PACKAGE_CONTACT "tessel developers <tessel@example.org>" CACHE STRING "Maintainer of the packages")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disassembler for Nintendo 64 display lists")
set(CPACK_PACKAGE_DESCRIPTION
  "tessel.f3dex reads F3DEX display-list commands from a file, a pipe or hex
digits on its command line and prints C source with the GBI macros that
rebuild them byte for byte. The package also holds the static library,
its embedding header and a CMake package (find_package(tessel)).")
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
endif()
include(CPack)
