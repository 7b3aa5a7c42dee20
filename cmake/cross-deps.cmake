# SPDX-License-Identifier: MIT
# Third-party pieces for a cross build (MinGW-w64), where Debian ships no Windows binaries:
#  - GoogleTest, built from Debian's sources in /usr/src/googletest; provides GTest::gtest,
#    GTest::gtest_main, GTest::gmock and GTest::gmock_main before tests/ asks for them;
#  - ERFA, built from its C sources (AZIMIRA_ERFA_SOURCE_DIR: the unpacked source package);
#    provides the target azimira_erfa;
#  - GeographicLib, the few of its sources the precise library uses (transverse Mercator,
#    geocentric coordinates, spherical harmonic sums; AZIMIRA_GEOGRAPHICLIB_SOURCE_DIR);
#    provides the target azimira_geographiclib;
#  - CLI11 and nlohmann/json, both header-only, used from /usr/include/CLI and
#    /usr/include/nlohmann through a folder that holds only them (the host's /usr/include
#    must never be on the cross compiler's search path), each with a package configuration
#    of its own so that find_package finds this copy.
# Included from the top-level CMakeLists.txt only when cross-compiling.

# Third-party code is built without the project's warnings-as-errors.
get_directory_property(_azimira_saved_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")

if(AZIMIRA_BUILD_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)
  # List the tests when ctest runs (under the emulator) rather than at build time.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

set(AZIMIRA_ERFA_SOURCE_DIR "" CACHE PATH "Unpacked ERFA source (holds src/erfa.h)")
if(AZIMIRA_ERFA_SOURCE_DIR)
  if(NOT EXISTS ${AZIMIRA_ERFA_SOURCE_DIR}/src/erfa.h)
    message(FATAL_ERROR "AZIMIRA_ERFA_SOURCE_DIR (${AZIMIRA_ERFA_SOURCE_DIR}) holds no src/erfa.h")
  endif()
  enable_language(C)
  file(GLOB _azimira_erfa_sources ${AZIMIRA_ERFA_SOURCE_DIR}/src/*.c)
  # The library's own tests and its version text (which needs autoconf's config.h).
  list(FILTER _azimira_erfa_sources EXCLUDE REGEX "/(t_erfa_c|t_erfa_c_extra|erfaversion)\\.c$")
  add_library(azimira_erfa STATIC ${_azimira_erfa_sources})
  set_target_properties(azimira_erfa PROPERTIES COMPILE_OPTIONS "-w")
  target_include_directories(azimira_erfa SYSTEM PUBLIC ${AZIMIRA_ERFA_SOURCE_DIR}/src)
endif()

set(AZIMIRA_GEOGRAPHICLIB_SOURCE_DIR "" CACHE PATH
  "Unpacked GeographicLib source (holds src/TransverseMercator.cpp)")
if(AZIMIRA_GEOGRAPHICLIB_SOURCE_DIR)
  set(_azimira_geo ${AZIMIRA_GEOGRAPHICLIB_SOURCE_DIR})
  if(NOT EXISTS ${_azimira_geo}/src/TransverseMercator.cpp)
    message(FATAL_ERROR
      "AZIMIRA_GEOGRAPHICLIB_SOURCE_DIR (${_azimira_geo}) holds no src/TransverseMercator.cpp")
  endif()
  # The headers with the configuration header the library's own build would write: a static
  # library in double precision.
  set(_azimira_geo_include ${CMAKE_BINARY_DIR}/_deps/geographiclib/include)
  file(MAKE_DIRECTORY ${_azimira_geo_include}/GeographicLib)
  file(GLOB _azimira_geo_headers ${_azimira_geo}/include/GeographicLib/*.hpp)
  file(COPY ${_azimira_geo_headers} DESTINATION ${_azimira_geo_include}/GeographicLib)
  file(WRITE ${_azimira_geo_include}/GeographicLib/Config.h
    "#define GEOGRAPHICLIB_VERSION_STRING \"cross build\"\n"
    "#define GEOGRAPHICLIB_VERSION_MAJOR 2\n"
    "#define GEOGRAPHICLIB_VERSION_MINOR 0\n"
    "#define GEOGRAPHICLIB_VERSION_PATCH 0\n"
    "#define GEOGRAPHICLIB_DATA \"\"\n"
    "#define GEOGRAPHICLIB_HAVE_LONG_DOUBLE 1\n"
    "#define GEOGRAPHICLIB_WORDS_BIGENDIAN 0\n"
    "#define GEOGRAPHICLIB_PRECISION 2\n"
    "#if !defined(GEOGRAPHICLIB_SHARED_LIB)\n"
    "#define GEOGRAPHICLIB_SHARED_LIB 0\n"
    "#endif\n")
  add_library(azimira_geographiclib STATIC
    ${_azimira_geo}/src/Math.cpp
    ${_azimira_geo}/src/TransverseMercator.cpp
    ${_azimira_geo}/src/Geocentric.cpp
    ${_azimira_geo}/src/SphericalEngine.cpp
    ${_azimira_geo}/src/CircularEngine.cpp
    ${_azimira_geo}/src/Utility.cpp)
  set_target_properties(azimira_geographiclib PROPERTIES COMPILE_OPTIONS "-w")
  target_include_directories(azimira_geographiclib SYSTEM PUBLIC ${_azimira_geo_include})
endif()

# A header-only package for the cross build: a folder under _deps that holds only a link to
# the host's /usr/include/<headers>, and a package configuration of its own defining
# <target>, so that find_package(<package>) finds this copy. With VERSION, a version file
# that accepts any version asked for. Nothing when /usr/include/<probe> is missing.
function(azimira_header_only_package package headers probe target)
  cmake_parse_arguments(PARSE_ARGV 4 _arg "" "VERSION" "")
  if(NOT EXISTS /usr/include/${probe})
    return()
  endif()
  string(TOLOWER ${package} _name)
  set(_dir ${CMAKE_BINARY_DIR}/_deps/${_name})
  file(MAKE_DIRECTORY ${_dir}/include)
  file(CREATE_LINK /usr/include/${headers} ${_dir}/include/${headers} SYMBOLIC)
  file(WRITE ${_dir}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  target_include_directories(${target} SYSTEM INTERFACE ${_dir}/include)\n"
    "endif()\n")
  if(_arg_VERSION)
    file(WRITE ${_dir}/${package}ConfigVersion.cmake
      "set(PACKAGE_VERSION ${_arg_VERSION})\n"
      "set(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
  endif()
  set(${package}_DIR ${_dir} CACHE PATH "${package} for the cross build" FORCE)
  include(${_dir}/${package}Config.cmake)
endfunction()

azimira_header_only_package(CLI11 CLI CLI/CLI.hpp CLI11::CLI11)
azimira_header_only_package(nlohmann_json nlohmann nlohmann/json.hpp nlohmann_json::nlohmann_json
  VERSION 3)

set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_azimira_saved_options}")
