# --json, whose documents the distribution's header-only JSON library
# (nlohmann-json) writes. TESSEL_JSON AUTO builds it when the library is
# found, ON requires it, OFF leaves it out; without it the programs refuse
# --json. TESSEL_HAVE_JSON says which. The installed library does not need
# the JSON library: it is a build dependency only.
set(TESSEL_JSON AUTO CACHE STRING "--json, with the JSON library nlohmann-json: AUTO (when found), ON (required) or OFF")
set_property(CACHE TESSEL_JSON PROPERTY STRINGS AUTO ON OFF)

set(TESSEL_HAVE_JSON OFF)
if(TESSEL_JSON)
  find_package(nlohmann_json 3 QUIET)
  if(nlohmann_json_FOUND)
    set(TESSEL_HAVE_JSON ON)
  elseif(TESSEL_JSON STREQUAL "AUTO")
    message(STATUS "nlohmann-json not found: the programs refuse --json "
      "(install nlohmann-json3-dev, or configure with -DTESSEL_JSON=ON to require it)")
  else()
    message(FATAL_ERROR "TESSEL_JSON is ON but the JSON library nlohmann-json was not found: install the package "
      "nlohmann-json3-dev (apt-get install nlohmann-json3-dev on Debian), or configure with -DTESSEL_JSON=AUTO or OFF.")
  endif()
endif()

# TESSEL_SOURCES, which the fuzz targets build again, gets the same files.
if(TESSEL_HAVE_JSON)
  file(GLOB json_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/main/json_*.cpp)
  list(FILTER json_sources EXCLUDE REGEX "/src/main/json_absent\\.cpp$")
  target_link_libraries(tessel_core PRIVATE $<BUILD_INTERFACE:nlohmann_json::nlohmann_json>)
else()
  set(json_sources ${PROJECT_SOURCE_DIR}/src/main/json_absent.cpp)
endif()
target_sources(tessel_core PRIVATE ${json_sources})
list(APPEND TESSEL_SOURCES ${json_sources})
