# SPDX-License-Identifier: MIT
# Writes the manual page of a program with help2man from its --help and --version (which must
# show the build's version), under the C.UTF-8 locale so that the Japanese of the help shows
# as written, with the sections of an include file (SEE ALSO, FILES, ...) added. Lines made
# only of names joined by commas (the batch columns' headers of azimira-cli) may break after
# their commas (groff's \: break point) without being stretched or hyphenated, so the page
# formats without warnings at 80 columns:
# cmake -DHELP2MAN=... -DPROGRAM=... -DNAME=... -DDESCRIPTION=... -DINCLUDE=... -DVERSION=...
#       -DOUTPUT=... [-DPROGRAM_LOCALE=...] -P man_page.cmake
# PROGRAM_LOCALE, when given, is the locale the program itself runs in (a program that speaks
# Japanese in the C locale is asked for its English help so).
cmake_policy(VERSION 3.25)
# No display: the window programs answer --help and --version without one.
set(ENV{QT_QPA_PLATFORM} offscreen)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(command "${PROGRAM}")
if(PROGRAM_LOCALE)
  # help2man names the page after the program it runs: a wrapper of the same name.
  set(command "${OUTPUT}.program/${NAME}")
  file(WRITE "${command}" "#!/bin/sh\nLC_ALL=${PROGRAM_LOCALE} exec \"${PROGRAM}\" \"$@\"\n")
  file(CHMOD "${command}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 --locale=C.UTF-8
          "--name=${DESCRIPTION}" "--include=${INCLUDE}" "--output=${OUTPUT}.tmp" "${command}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${result}")
endif()
file(READ "${OUTPUT}.tmp" page)
if(NOT page MATCHES "\n\\.TH [^\n]*\"${NAME} ${VERSION}\"")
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
