# Installation rules and the exported CMake package.
# Installed: the programs of the list of microcodes (bin/tessel.f3d,
# bin/tessel.f3dex and bin/tessel.f3dex2), their manual page (one page,
# with a link under each other name), bin/tessel.texture with its own page
# in a build with PNG pictures, <tessel/tessel.h>,
# <tessel/microcodes.h> and <tessel/gbi_extra.h>, the static library, a
# package that
# find_package(tessel) finds as tessel::core, the copyright file and the
# schema of the --json documents.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TESSEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tessel)

# The public headers, where they are installed.
target_include_directories(tessel_core PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS ${TESSEL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# tessel.texture, in a build with PNG pictures, with a manual page of its
# own (below).
set(TESSEL_INSTALLED_PROGRAMS ${TESSEL_PROGRAMS})
if(TARGET tessel.texture)
  install(TARGETS tessel.texture RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND TESSEL_INSTALLED_PROGRAMS tessel.texture)
endif()
install(TARGETS tessel_core EXPORT tesselTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# A stripped install (cmake --install --strip, and the package) drops the
# sections that Debian's tools call unneeded as well: the compilers'
# .comment and .note, of the programs and of the library's objects, whose
# debugging information goes too.
if(CMAKE_STRIP)
  set(strip_code "")
  foreach(program ${TESSEL_INSTALLED_PROGRAMS})
    string(APPEND strip_code "
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)${strip_code}
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --remove-section=.note
      --enable-deterministic-archives
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:tessel_core>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tessel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# One manual page documents every program: it is installed as
# tessel.f3dex's, and each other program's page is a link to it. It is
# compressed as Debian wants it: the most, without a name or time stamp,
# so that every build gives the same bytes.
set(TESSEL_MAN_PROGRAM tessel.f3dex)
find_program(TESSEL_GZIP gzip)
set(man_dir ${PROJECT_BINARY_DIR}/man)
if(TESSEL_GZIP)
  set(man_suffix .1.gz)
  set(man_page ${man_dir}/${TESSEL_MAN_PROGRAM}.1)
  add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/tessel.1 ${man_page}
    COMMAND ${TESSEL_GZIP} -9nf ${man_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/tessel.1
    COMMENT "Compressing the manual page")
  add_custom_target(tessel_man_page ALL DEPENDS ${man_page}.gz)
  install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  set(man_suffix .1)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/tessel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    RENAME ${TESSEL_MAN_PROGRAM}.1)
endif()
file(MAKE_DIRECTORY ${man_dir}/links)
foreach(program ${TESSEL_PROGRAMS})
  if(NOT program STREQUAL TESSEL_MAN_PROGRAM)
    file(CREATE_LINK ${TESSEL_MAN_PROGRAM}${man_suffix} ${man_dir}/links/${program}${man_suffix} SYMBOLIC)
    install(FILES ${man_dir}/links/${program}${man_suffix} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
# tessel.texture's page, compressed alike.
if(TARGET tessel.texture)
  if(TESSEL_GZIP)
    add_custom_command(OUTPUT ${man_dir}/tessel.texture.1.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/tessel.texture.1 ${man_dir}/tessel.texture.1
      COMMAND ${TESSEL_GZIP} -9nf ${man_dir}/tessel.texture.1
      DEPENDS ${PROJECT_SOURCE_DIR}/docs/tessel.texture.1
      COMMENT "Compressing the manual page of tessel.texture")
    add_custom_target(tessel_texture_man_page ALL DEPENDS ${man_dir}/tessel.texture.1.gz)
    install(FILES ${man_dir}/tessel.texture.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${PROJECT_SOURCE_DIR}/docs/tessel.texture.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()
# The licences, in Debian's machine-readable copyright format.
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The schema of the --json documents, for tools that check them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/listing.schema.json DESTINATION ${CMAKE_INSTALL_DATADIR}/tessel)

install(EXPORT tesselTargets NAMESPACE tessel:: DESTINATION ${TESSEL_CMAKE_DIR})
file(WRITE ${PROJECT_BINARY_DIR}/tesselConfig.cmake [=[
# The tessel package: the static library tessel::core with the embedding
# header <tessel/tessel.h>.
]=])
# A library built with PNG pictures links with libpng, which is found
# before the targets that name it.
if(TESSEL_HAVE_PNG)
  file(APPEND ${PROJECT_BINARY_DIR}/tesselConfig.cmake [=[
include(CMakeFindDependencyMacro)
find_dependency(PNG)
]=])
endif()
file(APPEND ${PROJECT_BINARY_DIR}/tesselConfig.cmake [=[
include("${CMAKE_CURRENT_LIST_DIR}/tesselTargets.cmake")
]=])
# Within 0.x a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tesselConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tesselConfig.cmake ${PROJECT_BINARY_DIR}/tesselConfigVersion.cmake
  DESTINATION ${TESSEL_CMAKE_DIR})
