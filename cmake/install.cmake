# Installation rules and the exported CMake package.
# Installed: the programs of the list of microcodes (bin/tessel.f3d,
# bin/tessel.f3dex and bin/tessel.f3dex2), their manual page under each
# name, <tessel/tessel.h>, <tessel/microcodes.h> and <tessel/gbi_extra.h>,
# the static library, a package that
# find_package(tessel) finds as tessel::core, and the copyright file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TESSEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tessel)

# The public headers, where they are installed.
target_include_directories(tessel_core PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS ${TESSEL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tessel_core EXPORT tesselTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tessel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The manual page compressed as Debian wants it: the most, without a name
# or time stamp, so that every build gives the same bytes.
find_program(TESSEL_GZIP gzip)
if(TESSEL_GZIP)
  set(man_page ${PROJECT_BINARY_DIR}/man/tessel.1)
  add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/tessel.1 ${man_page}
    COMMAND ${TESSEL_GZIP} -9nf ${man_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/tessel.1
    COMMENT "Compressing the manual page")
  add_custom_target(tessel_man_page ALL DEPENDS ${man_page}.gz)
  foreach(program ${TESSEL_PROGRAMS})
    install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${program}.1.gz)
  endforeach()
else()
  foreach(program ${TESSEL_PROGRAMS})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/tessel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${program}.1)
  endforeach()
endif()
# The licences, in Debian's machine-readable copyright format.
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
