# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix-thread flavour).
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DAZIMIRA_BUILD_WINDOW=OFF -DAZIMIRA_BUILD_BENCHMARKS=OFF
# Programs are linked statically so that each .exe runs on its own, and they run under Wine
# (when it is installed) for ctest, gtest_discover_tests and add_test. A build against a shared
# Qt (scripts/windows-gui) sets AZIMIRA_MINGW_SHARED_RUNTIME=ON: the programs then use the
# compiler's runtime DLLs, as Qt's DLLs do, and ship them beside the .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AZIMIRA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${AZIMIRA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${AZIMIRA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${AZIMIRA_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree (and from any prefix given with
# CMAKE_PREFIX_PATH, such as the cross-built third-party libraries); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${AZIMIRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C runtime's own printf family cannot print long double; MinGW's ANSI stdio can.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
if(NOT AZIMIRA_MINGW_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

find_program(AZIMIRA_WINE NAMES wine wine64)
if(AZIMIRA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${AZIMIRA_WINE})
endif()
