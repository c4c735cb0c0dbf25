# PNG pictures of textures, with the distribution's libpng. TESSEL_PNG
# AUTO builds them when libpng is found, ON requires it, OFF leaves them
# out; without them the library's PNG functions fail with a message and
# the program tessel.texture is not built. TESSEL_HAVE_PNG says which.
set(TESSEL_PNG AUTO CACHE STRING "PNG pictures of textures and tessel.texture, with libpng: AUTO (when found), ON (required) or OFF")
set_property(CACHE TESSEL_PNG PROPERTY STRINGS AUTO ON OFF)

set(TESSEL_HAVE_PNG OFF)
if(TESSEL_PNG STREQUAL "AUTO")
  find_package(PNG QUIET)
  if(PNG_FOUND)
    set(TESSEL_HAVE_PNG ON)
  else()
    message(STATUS "libpng not found: no PNG pictures of textures, and no tessel.texture "
      "(install libpng-dev, or configure with -DTESSEL_PNG=ON to require it)")
  endif()
elseif(TESSEL_PNG)
  find_package(PNG QUIET)
  if(NOT PNG_FOUND)
    message(FATAL_ERROR "TESSEL_PNG is ON but libpng was not found: install the package libpng-dev "
      "(apt-get install libpng-dev on Debian), or configure with -DTESSEL_PNG=AUTO or OFF.")
  endif()
  set(TESSEL_HAVE_PNG ON)
endif()

set(TESSEL_EXTRA_PROGRAMS)
if(TESSEL_HAVE_PNG)
  target_sources(tessel_core PRIVATE
    ${PROJECT_SOURCE_DIR}/src/texture/png_read.cpp
    ${PROJECT_SOURCE_DIR}/src/texture/png_write.cpp)
  target_link_libraries(tessel_core PRIVATE PNG::PNG)
  add_executable(tessel.texture ${PROJECT_SOURCE_DIR}/src/main/texture_main.cpp)
  target_link_libraries(tessel.texture PRIVATE tessel_core)
  list(APPEND TESSEL_EXTRA_PROGRAMS tessel.texture)
else()
  target_sources(tessel_core PRIVATE ${PROJECT_SOURCE_DIR}/src/texture/png_absent.cpp)
endif()
