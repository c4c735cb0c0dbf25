# Installation rules, the exported CMake package and CPack settings.
# Installed: bin/tessel.f3d, bin/tessel.f3dex and bin/tessel.f3dex2, their
# man page under each name, <tessel/tessel.h>, the static library and a
# package that find_package(tessel) finds as tessel::core.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TESSEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tessel)

# The public header; the internal headers under src/ serve the build tree only.
target_include_directories(tessel_core PUBLIC
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
# Position-independent, so that the installed library also links into
# shared objects.
set_target_properties(tessel_core PROPERTIES EXPORT_NAME core POSITION_INDEPENDENT_CODE ON)

install(TARGETS ${TESSEL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tessel_core EXPORT tesselTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tessel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(program ${TESSEL_PROGRAMS})
  install(FILES ${PROJECT_SOURCE_DIR}/docs/tessel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${program}.1)
endforeach()

install(EXPORT tesselTargets NAMESPACE tessel:: DESTINATION ${TESSEL_CMAKE_DIR})
file(WRITE ${PROJECT_BINARY_DIR}/tesselConfig.cmake [=[
# The tessel package: the static library tessel::core with the embedding
# header <tessel/tessel.h>.
include("${CMAKE_CURRENT_LIST_DIR}/tesselTargets.cmake")
]=])
# Within 0.x a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tesselConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tesselConfig.cmake ${PROJECT_BINARY_DIR}/tesselConfigVersion.cmake
  DESTINATION ${TESSEL_CMAKE_DIR})

# One Debian package with everything above, installed under /usr.
set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR "tessel developers")
set(CPACK_PACKAGE_CONTACT "tessel developers <tessel@example.org>" CACHE STRING "Maintainer of the packages")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disassembler for Nintendo 64 display lists")
set(CPACK_PACKAGE_DESCRIPTION
  "tessel.f3d, tessel.f3dex and tessel.f3dex2 read Fast3D, F3DEX and F3DEX2
display-list commands from a file, a pipe or hex digits on their command
line and print C source with the GBI macros that rebuild them byte for
byte. The package also holds the static library, its embedding header and
a CMake package (find_package(tessel)).")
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
