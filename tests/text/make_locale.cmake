# SPDX-License-Identifier: MIT
# Makes the German locale de_DE.UTF-8 in OUTPUT (a folder for LOCPATH) with localedef, from
# the system's locale sources. localedef reports warnings with exit status 1 and still makes
# the locale; the test then finds out whether it took.
#   cmake -DLOCALEDEF=... -DOUTPUT=... -P make_locale.cmake
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${OUTPUT}/de_DE.UTF-8
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT EXISTS ${OUTPUT}/de_DE.UTF-8/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not make de_DE.UTF-8 (status ${status}): ${errors}\n"
                      "The locale sources come with the Debian package locales (scripts/setup).")
endif()
