# SPDX-License-Identifier: MIT
# Installs the help component into a scratch prefix and checks the page there:
# cmake -DBUILD_DIR=... -DPREFIX=... -DHELPDIR=... -DSCRIPT=<check_page.cmake> -P check_install.cmake
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        --component help
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the help component failed: ${result}")
endif()
set(PAGE "${PREFIX}/${HELPDIR}/help.htm")
include("${SCRIPT}")
