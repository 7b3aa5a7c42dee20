# SPDX-License-Identifier: MIT
# Writes the manual page of azimira-cli with help2man from the program's --help and --version
# (which must show the build's version), and lets the long CSV header lines of the batch
# section break after their commas (groff's \: break point) without being stretched or
# hyphenated, so the page formats without warnings at 80 columns:
# cmake -DHELP2MAN=... -DPROGRAM=... -DVERSION=... -DOUTPUT=... -P man_page.cmake
cmake_policy(VERSION 3.25)
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1
          "--name=the angle between a reference point and true north from the sun"
          "--output=${OUTPUT}.tmp" "${PROGRAM}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${result}")
endif()
file(READ "${OUTPUT}.tmp" page)
if(NOT page MATCHES "\n\\.TH [^\n]*\"azimira-cli ${VERSION}\"")
  message(FATAL_ERROR "${PROGRAM} --version does not show version ${VERSION}")
endif()
string(REGEX MATCHALL "\n([a-z_]+(,[a-z_]+)+,?\n)+" header_blocks "${page}")
list(REMOVE_DUPLICATES header_blocks)
foreach(block IN LISTS header_blocks)
  string(REPLACE "," ",\\:" breakable "${block}")
  string(REGEX REPLACE "^\n(.*)\n$" "\n.ad l\n.nh\n\\1\n.hy\n.ad b\n" breakable "${breakable}")
  string(REPLACE "${block}" "${breakable}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
file(REMOVE "${OUTPUT}.tmp")
