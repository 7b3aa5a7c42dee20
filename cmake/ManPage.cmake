# SPDX-License-Identifier: MIT
# azimira_man_page(TARGET DESCRIPTION INCLUDE [LOCALE]): the manual page TARGET.1 of a program
# of the build, made by help2man from the program's own --help (cmake/man_page.cmake), so it
# lists exactly the options the program takes, with the sections of the help2man include file
# INCLUDE, the program run in LOCALE when one is given; built with everything and installed in
# section 1. Only for native Unix builds.
function(azimira_man_page target description include)
  set(program_locale)
  if(ARGC GREATER 3)
    set(program_locale "-DPROGRAM_LOCALE=${ARGV3}")
  endif()
  find_program(HELP2MAN help2man REQUIRED)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:${target}>
            -DNAME=${target} "-DDESCRIPTION=${description}"
            -DINCLUDE=${CMAKE_CURRENT_SOURCE_DIR}/${include} -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${page} ${program_locale} -P ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
    DEPENDS ${target} ${CMAKE_CURRENT_SOURCE_DIR}/${include}
            ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
    COMMENT "Writing the manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man ALL DEPENDS ${page})
  include(GNUInstallDirs)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
