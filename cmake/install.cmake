# Installation rules and the exported CMake package.
# Installed: bin/tessel.f3dex, its man page, <tessel/tessel.h>, the static
# library and a package that find_package(tessel) finds as tessel::core.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TESSEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tessel)

# The public headers, where they are installed.
target_include_directories(tessel_core PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS tessel.f3dex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tessel_core EXPORT tesselTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tessel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/tessel.f3dex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(EXPORT tesselTargets NAMESPACE tessel:: DESTINATION ${TESSEL_CMAKE_DIR})
file(WRITE ${PROJECT_BINARY_DIR}/tesselConfig.cmake [=[
# The tessel package: the static library tessel::core with the embedding
# header <tessel/tessel.h>.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
include("${CMAKE_CURRENT_LIST_DIR}/tesselTargets.cmake")
]=])
# Within 0.x a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tesselConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tesselConfig.cmake ${PROJECT_BINARY_DIR}/tesselConfigVersion.cmake
  DESTINATION ${TESSEL_CMAKE_DIR})
